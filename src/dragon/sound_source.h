#pragma once

#include "engine/audio/source.h"
#include "engine/core/math/vector.h"
#include "quorvane.h"

namespace Quorvane {

/// Where one of the dragon's sounds comes from, and how far it carries.
struct SoundSource {
    std::string_view name;
    Vector3 localPosition;
    float spatialBlend = 0;
    float minDistance = 3;
    float maxDistance = 12;
    float volume = 1;

    /// A resource path, or nothing for a source that is given its clips later.
    std::string_view clip = {};

    AudioSource& CreateUnder(Transform& parent) const;
};

}  // namespace Quorvane

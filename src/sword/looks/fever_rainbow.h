#pragma once

#include "engine/render/materials/material.h"
#include "model/rules/sword_effects.h"

namespace Quorvane {

/// The steel of one sword in a fever.
class FeverRainbow {
public:
    /// How strongly a fever shows now, from 0 to 1.
    static float Envelope(const RodedSwordEffects& effects);

    /// The material as it is to look now. Null when no fever shows, or its shader is missing.
    std::shared_ptr<Material> MaterialFor(const RodedSwordEffects& effects);

private:
    std::optional<std::shared_ptr<Material>> loaded;
};

}  // namespace Quorvane

#pragma once

#include <string>
#include <string_view>

#include "engine/audio/filters.h"
#include "engine/audio/source.h"
#include "quorvane.h"

namespace Quorvane {

/// Scales the sound of every source on its object by the player's effects volume, or by their furnace volume.
class RodedAudioGain final : public AudioSampleFilter {
public:
    bool furnace = false;
    ENGINE_FIELDS(RodedAudioGain, furnace)

    SampleFilter Filter() const override;
};

/// The one way in which the game makes audio sources, so that none escapes the player's volumes.
namespace RodedAudioRegistration {

/// The object of this name follows the furnace volume, and all others the effects volume.
inline constexpr std::string_view kFurnaceObjectName = "Furnace ambience volume";

AudioSource& AddRodedAudioSource(SceneObject& owner);

/// The same on a new object at its parent's origin.
AudioSource& AddRodedAudioSource(std::string name, Transform& parent);

RodedAudioGain& EnsureRodedAudioGain(SceneObject& owner);

}  // namespace RodedAudioRegistration

}  // namespace Quorvane

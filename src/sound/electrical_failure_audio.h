#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "quorvane.h"

/// The sounds of the lamps failing in the final judgement. Each call computes a new clip, and always the same one.
namespace Quorvane::RodedElectricalFailureAudio {

/// A sputter over the hum of the mains. Higher variants last longer.
std::shared_ptr<AudioClip> Arc(int variant);

/// The breaker's last clunk.
std::shared_ptr<AudioClip> PowerCut();

/// A clip of one channel.
std::shared_ptr<AudioClip> Clip(std::string name, std::vector<float> data, int rate);

}  // namespace Quorvane::RodedElectricalFailureAudio

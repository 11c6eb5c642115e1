#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

class GltfFile;

/// The file's animations in game space. The target of a track is the index of its node. Channels that drive anything
/// but a transform are left out, and splines are followed straight from key to key.
std::vector<AnimationClip> ImportClips(const GltfFile& file);

}  // namespace Engine

#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/render/materials/texture.h"
#include "quorvane.h"

namespace Quorvane {

/// A worn coin with a hammer stamped on it, for when the coin's own picture is missing.
std::shared_ptr<Texture> MakeCoinTexture();

/// The dry chink of one coin on the pile.
std::shared_ptr<AudioClip> MakeCoinTick();

}  // namespace Quorvane

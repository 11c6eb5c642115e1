#pragma once

#include <memory>
#include <string_view>

#include "sound/dragon_murmur.h"

namespace Quorvane {

/// Computes the dry sound of one of the dragon's lines. The text, which must not be empty, seeds every choice, and its
/// blanks and stops become pauses.
std::shared_ptr<AudioClip> MakeMurmurPhrase(std::string_view text, float duration, RodedDragonMurmur::Mood mood);

}  // namespace Quorvane

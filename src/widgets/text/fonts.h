#pragma once

#include <memory>

#include "engine/text/font.h"
#include "quorvane.h"

// The game's fonts. Each is null when it is missing, and cheap enough to ask for in every frame.

namespace Quorvane {

namespace RodedLocalization {

/// Holds the characters of every language.
std::shared_ptr<Font> UniversalFont();

inline std::shared_ptr<Font> CurrentFont() {
    return UniversalFont();
}

}  // namespace RodedLocalization

namespace RodedGameIdentity {

inline std::shared_ptr<Font> BrandFont() {
    return RodedLocalization::UniversalFont();
}

}  // namespace RodedGameIdentity

}  // namespace Quorvane

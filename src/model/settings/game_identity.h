#pragma once

#include <string_view>

#include "localization/localization.h"

namespace Quorvane::RodedGameIdentity {

inline constexpr std::string_view DisplayName = "Zerur";

/// The font of the title, or null when it is missing.
inline std::shared_ptr<Font> BrandFont() {
    return RodedLocalization::UniversalFont();
}

}  // namespace Quorvane::RodedGameIdentity

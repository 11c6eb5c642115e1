#pragma once

#include <string_view>

/// The title's font is in "widgets/fonts.h".
namespace Quorvane::RodedGameIdentity {

inline constexpr std::string_view DisplayName = "Zerur";

}  // namespace Quorvane::RodedGameIdentity

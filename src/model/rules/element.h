#pragma once

#include <string_view>

#include "engine/core/math/color.h"
#include "quorvane.h"

namespace Quorvane {

enum class RodedElement { Iron, Fire, Water, Growth, Earth, Lightning };

namespace RodedReworkRules {

/// The id of an element's relic; empty for iron.
std::string_view ElementId(RodedElement element);

/// The element of a relic; iron for all but five.
RodedElement Element(std::string_view id);

Color Tint(RodedElement element);

}  // namespace RodedReworkRules

}  // namespace Quorvane

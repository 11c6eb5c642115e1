#pragma once

#include <span>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math/color.h"
#include "quorvane.h"

namespace Engine {
class WorldText;
}

/// The colours of the five outcomes, wherever the game shows one. An `outcome` is the number of a `RodedOutcome`.
namespace Quorvane::RodedCodexOutcomeColors {

/// The anvil board's own table. Any number that is not an outcome counts as a great success.
Color BlueGoldOutcomeColor(int outcome);

/// The colour of the outcome's row label, or without one the board's colour made a little paler.
Color For(int outcome);

/// The same hue for a dark ground, against which an ink for paper would be lost.
Color Luminous(int outcome);

/// The ticket paper hands over its row labels while it is enabled, and none when it no longer is.
void SetRowLabels(std::span<const Handle<WorldText>> labels);

/// Wraps each outcome word in a colour tag, or renews the tag that it has. The answer is `text` itself or lies in a
/// cache: use it at once, or copy it.
std::string_view Colorize(std::string_view text, Color (*color)(int outcome) = For);

void Reset();

}  // namespace Quorvane::RodedCodexOutcomeColors

#pragma once

#include <string>

#include "engine/gui/gui_style.h"
#include "engine/text/typeface.h"
#include "quorvane.h"

namespace Engine {
class Texture;
class WorldText;
}  // namespace Engine

namespace Quorvane {

struct RodedGoldIconSettings {
    float hudVerticalOffset = 5;
    ENGINE_FIELDS(RodedGoldIconSettings, hudVerticalOffset)
};

/// Texts write an amount of gold as a number and a "G", as in "120 G". These show the "G" as a coin, and colour the
/// outcome words as well. Without the coin's assets the letter stays.
namespace RodedGoldCurrency {

bool HasGold(std::string_view value);

/// A black text is taken for a shadow, and keeps its outcome words black. `goldOffsetY` lowers the coins.
void Label(const Rect& rect, std::string_view value, const GuiStyle& style, float goldOffsetY = 0);

/// The same without the outcome colours. A coin that would not lie wholly inside `rect` is left out.
void DrawCurrencyLabel(const Rect& rect, std::string_view value, const GuiStyle& style, float goldOffsetY = 0);

/// The room that `Label` needs, on one line and at a given width. A coin is wider than the letter it stands for.
Vector2 Measure(std::string_view value, const GuiStyle& style);
float Height(std::string_view value, const GuiStyle& style, float width);

/// Gives a world text its contents. Null is ignored.
void Set(WorldText* text, std::string_view value);

/// `value` with an inline quad of that side for each coin.
std::string FormatWorld(std::string_view value, int size);

/// The box of the character "0", whose height is a coin's.
GlyphMetrics Digit(const Font* font, int size, FontStyle style);

const std::shared_ptr<Texture>& Icon();

/// How far the touch HUD lowers its coins.
float HudVerticalOffset();

void Reset();

}  // namespace RodedGoldCurrency

}  // namespace Quorvane

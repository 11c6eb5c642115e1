#pragma once

#include "engine/gui/gui.h"
#include "interface/hud/hud_layout.h"

namespace Quorvane {

class RodedMobileInput;

/// Draws the touch HUD in the wooden skin, or in flat panels when that is missing.
class HudPainter {
public:
    void Draw(const HudLayout& layout, const RodedMobileInput& input, const std::shared_ptr<Font>& textFont);

private:
    GuiStyle Style(int size, Color color, Padding padding = {}) const;
    void DrawPanel(const HudLayout::Panel& panel, GuiStyle style, float goldOffset) const;
    void DrawStick(Vector2 center);
    void DrawButton(const HudLayout::Button& button, bool held, bool accented) const;
    void DrawAdButton(const HudLayout::Button& button, bool held) const;
    void DrawCaption(const HudLayout::Button& button) const;
    void DrawButtonText(const Rect& rect, const HudLayout::Button& button, Color color) const;

    std::shared_ptr<Font> font;
    std::shared_ptr<Texture> disc;
};

}  // namespace Quorvane

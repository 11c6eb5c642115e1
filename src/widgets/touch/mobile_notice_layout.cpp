/*
 * Fits the rail to the right edge of the safe area at the touch canvas's scale, so that its
 * contents can be placed in fixed canvas units.
 */
#include "widgets/touch/mobile_notice_layout.h"

#include "widgets/touch/mobile_gui.h"

namespace Quorvane::RodedMobileNoticeLayout {
namespace {

constexpr float kRailWidth = 176;
constexpr float kSmallestScale = 0.1f;
constexpr Color kRailColor{0.055f, 0.09f, 0.15f, 0.94f};

}  // namespace

float Scale(const Rect& safe) {
    return std::max(kSmallestScale, GuiTransform::Fitted(RodedMobileGUI::kCanvas, safe).xAxis.x);
}

GuiTransform Matrix() {
    const Rect safe = RodedMobileGUI::SafeRect();
    const float scale = Scale(safe);
    // Local x 176 lands on the safe area's right edge.
    return GuiTransform::Scaled(scale, {safe.MaxX() - kRailWidth * scale, safe.y});
}

void Background(const Rect& rect) {
    Gui::Fill(rect, kRailColor);
}

}  // namespace Quorvane::RodedMobileNoticeLayout

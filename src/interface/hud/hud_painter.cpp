/*
 * Paints one frame of the touch HUD from a finished HudLayout. Draw sets the depth and the canvas
 * transform, then paints the panels, the mark, the crosshair, the stick and the buttons in that
 * order, and the helpers work in canvas units. The font is kept from the current call for Style to
 * use, and the stick's disc is made once and reused. What a button looks like depends on its
 * action and on whether the wooden skin is ready.
 */
#include "interface/hud/hud_painter.h"

#include "engine/core/strings/utf8.h"
#include "engine/render/materials/texture.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/unsaved_mark.h"
#include "widgets/wooden_gui.h"
#include "workshop/touch_view_model.h"

namespace Quorvane {
namespace {

using Action = RodedMobileAction;

constexpr int kDepth = -30;
constexpr int kOpeningDepth = -900;

constexpr Color kInk{0.035f, 0.049f, 0.062f, 0.88f};
constexpr Color kGold{0.83f, 0.66f, 0.39f, 0.92f};
constexpr Color kPaper{0.98f, 0.94f, 0.84f};
constexpr Color kMuted{0.71f, 0.73f, 0.72f};
constexpr Color kHintColor{0.84f, 0.85f, 0.83f};
constexpr Color kHeldFill{0.24f, 0.19f, 0.12f, 0.98f};
constexpr Color kHeldTint{0.72f, 0.68f, 0.6f};
constexpr Color kTextShadow{0.12f, 0.08f, 0.035f, 0.9f};
constexpr Color kUnavailableText{0.78f, 0.75f, 0.66f, 0.72f};
constexpr Color kCrosshair{0.96f, 0.94f, 0.87f, 0.76f};

constexpr int kLargeText = 20;
constexpr int kStatusText = 17;
constexpr int kSmallText = 16;
constexpr int kSmallestText = 12;

constexpr int kDiscPixels = 128;
// The knob's radius is 25, so a push of length 1 brings its edge to 37 + 25 = 62, just the radius
// of the dark disc.
constexpr float kKnobTravel = 37;

// A dot and four arms, relative to the centre. The arms start 5 units out, leaving a gap of 4
// round the dot.
constexpr std::array<Rect, 5> kCrosshairParts{
    {{-1, -1, 2, 2}, {-10, -0.7f, 5, 1.4f}, {5, -0.7f, 5, 1.4f}, {-0.7f, -10, 1.4f, 5}, {-0.7f, 5, 1.4f, 5}}};

// Scales the colour's own alpha instead of replacing it: 0.88 faded by 0.5 gives 0.44.
Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

void DrawFlatPanel(const Rect& rect, bool primary, bool held, float alpha) {
    const float rim = primary ? 2 : 1;
    // The whole rectangle is filled with the rim colour and then covered up to the rim. The cover
    // is not quite opaque, so a little gold shows through.
    Gui::Fill(rect, Faded(primary ? kGold : kGold.WithAlpha(0.34f), alpha));
    Gui::Fill(rect.Inset(rim, rim), Faded(held ? kHeldFill : kInk, alpha));
}

void DrawCrosshair(const HudLayout& layout) {
    // The crosshair belongs to the middle of the screen, while the canvas covers only the safe
    // area. With a scale of 2 and an offset of (100, 0), a screen centre of (1000, 500) is (450,
    // 250) on the canvas.
    const Vector2 center = layout.canvas.Inverse().Point(Gui::ScreenRect().Center());
    for (const Rect& part : kCrosshairParts) {
        Gui::Fill(part.Moved(center.x, center.y), layout.aimed ? kGold : kCrosshair);
    }
}

Rect IconRect(const Rect& button, float top, Vector2 size) {
    return {button.Center().x - size.x / 2, button.y + top, size.x, size.y};
}

}  // namespace

// Does not look at layout.visible; the caller has to.
void HudPainter::Draw(const HudLayout& layout, const RodedMobileInput& input, const std::shared_ptr<Font>& textFont) {
    font = textFont;
    const Gui::Scope scope;
    Gui::State().depth = layout.overOpening ? kOpeningDepth : kDepth;
    Gui::State().transform = layout.canvas;

    DrawPanel(layout.status, Style(kStatusText, kPaper, {10, 10, 4, 4}), RodedGoldCurrency::HudVerticalOffset());
    DrawPanel(layout.hint, Style(kSmallText, kHintColor, {16, 16, 9, 9}), 0);
    if (layout.showUnsavedMark) {
        RodedUnsavedMark::Draw(layout.unsavedMark, font);
    }
    if (layout.showCrosshair) {
        DrawCrosshair(layout);
    }
    if (layout.showStick) {
        DrawStick(layout.StickCenter());
    }
    // A later button is painted over an earlier one, which is why HitButton searches from the end.
    for (const HudLayout::Button& button : layout.buttons) {
        // The accent reaches only the wooden buttons. The flat ones take their thick rim from
        // `large`.
        const bool accented =
            button.action == Action::Use || (button.action == Action::Primary && layout.onStartScreen);
        DrawButton(button, input.ButtonHeld(button.action), accented);
    }
}

GuiStyle HudPainter::Style(int size, Color color, Padding padding) const {
    return {
        .font = font, .fontSize = size, .alignment = TextAnchor::MiddleCenter, .textColor = color, .padding = padding};
}

void HudPainter::DrawPanel(const HudLayout::Panel& panel, GuiStyle style, float goldOffset) const {
    // An empty text means no panel at all, the same rule by which Panel::Covers lets touches
    // through.
    if (panel.text.empty()) {
        return;
    }
    if (RodedWoodenGUI::Ready()) {
        // The inner scope keeps this tint to the panel, so that the label below is drawn without
        // it.
        const Gui::Scope scope;
        Gui::State().color = kWhite.WithAlpha(0.94f);
        RodedWoodenGUI::DrawPanel(panel.rect, false);
    } else {
        DrawFlatPanel(panel.rect, false, false, 1);
    }
    style.fontSize =
        RodedMobileGUI::FitText(style, panel.text, panel.rect.Size(), style.fontSize, kSmallestText, false);
    RodedGoldCurrency::Label(panel.rect, panel.text, style, goldOffset);
}

void HudPainter::DrawStick(Vector2 center) {
    if (!disc) {
        disc = Texture::Generate(kDiscPixels, kDiscPixels, [](int x, int y) {
            // The middle lies between two pixels, at 63.5, because the width is even.
            constexpr float kMiddle = (kDiscPixels - 1) / 2.0f;
            const Vector2 offset{static_cast<float>(x) - kMiddle, static_cast<float>(y) - kMiddle};
            // The edge fades over one pixel: alpha is 1 up to a distance of 62, 0.5 at 62.5 and 0
            // from 63. This one white disc is tinted for the rim, the base and the knob.
            return kWhite.WithAlpha(Clamp01(kDiscPixels / 2.0f - 1 - offset.Length()));
        });
        disc->name = "Zerur mobile stick";
    }
    const Vector2 push = RodedMobileInput::Move() * kKnobTravel;
    Gui::DrawTexture(Rect::Centered(center, {128, 128}), disc, kGold.WithAlpha(0.55f));
    // Four units smaller than the gold disc beneath it, which leaves a rim 2 units wide.
    Gui::DrawTexture(Rect::Centered(center, {124, 124}), disc, kInk);
    // The stick's y points up and the canvas's down, so it is negated: a push of (0, 1) lifts the
    // knob by 37 units.
    Gui::DrawTexture(Rect::Centered(center + Vector2{push.x, -push.y}, {50, 50}), disc,
                     RodedMobileInput::Moving() ? kGold : kGold.WithAlpha(0.66f));
    Gui::Label({center.x - 70, center.y + 66, 140, 25}, MobileText("移动", "Move"), Style(kSmallText, kMuted));
}

void HudPainter::DrawButton(const HudLayout::Button& button, bool held, bool accented) const {
    const Rect& rect = button.rect;
    // Without its picture, the settings button falls through to the general branches at the end
    // and is drawn as a plain button with text.
    if (button.action == Action::Menu && RodedWoodenGUI::Get("Settings")) {
        Gui::DrawFitted(IconRect(rect, 8, {38, 38}), RodedWoodenGUI::Get("Settings"), held ? kHeldTint : kWhite);
        DrawCaption(button);
    } else if (button.action == Action::AdPass) {
        RodedWoodenGUI::DrawPassIcon(IconRect(rect, 7, {48, 39}), held, button.available);
        DrawCaption(button);
    } else if (button.action == Action::RewindGift) {
        RodedWoodenGUI::DrawGiftIcon(IconRect(rect, 8, {36, 36}), held, button.available);
        DrawCaption(button);
    } else if (button.action == Action::AdReward) {
        DrawAdButton(button, held);
    } else if (RodedWoodenGUI::Ready()) {
        // The label goes into the rectangle that DrawButton returns, not into the button's own.
        DrawButtonText(
            RodedWoodenGUI::DrawButton(rect, {.pressed = held, .primary = accented, .enabled = button.available}),
            button, kPaper);
    } else {
        DrawFlatPanel(rect, button.large, held, button.available ? 1 : 0.42f);
        DrawButtonText(rect, button, kPaper);
    }
}

void HudPainter::DrawAdButton(const HudLayout::Button& button, bool held) const {
    Rect face = RodedWoodenGUI::DrawRewardButton(button.rect, held, button.available, false);
    // The icon is 24 units high, or less on a face lower than about 36.
    const float side = std::min(24.0f, 0.66f * face.height);
    RodedWoodenGUI::DrawPlayIcon({face.MaxX() - side - 8, face.Center().y - side / 2, side, side}, button.available);
    // Comes after the icon, which is placed from the full width. With a side of 24 the label loses
    // 38 units and ends 6 short of the icon.
    face.width -= side + 14;
    DrawButtonText(face, button, kWhite);
}

void HudPainter::DrawCaption(const HudLayout::Button& button) const {
    // Fits under the icons, which end at most 46 units below the button's top. The 8 extra units
    // on each side give longer words room.
    DrawButtonText({button.rect.x - 8, button.rect.y + 48, button.rect.width + 16, 24}, button, kPaper);
}

void HudPainter::DrawButtonText(const Rect& rect, const HudLayout::Button& button, Color color) const {
    // The size 0 is only a placeholder until FitText has chosen one. The text is fitted once and
    // drawn twice, first as a shadow one unit down and right, so both copies have the same size.
    GuiStyle style = Style(0, Faded(kTextShadow, button.available ? 1 : 0.5f));
    // A label without a blank has no good place to wrap, so it shrinks instead.
    style.fontSize = RodedMobileGUI::FitText(style, button.label, rect.Size(), button.large ? kLargeText : kSmallText,
                                             kSmallestText, !Utf8::Contains(button.label, " "));
    RodedGoldCurrency::Label(rect.Moved(1, 1), button.label, style);
    style.textColor = button.available ? color : kUnavailableText;
    RodedGoldCurrency::Label(rect, button.label, style);
}

}  // namespace Quorvane

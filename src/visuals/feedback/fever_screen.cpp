/*
 * Paints one frame of the fever over the screen from the FeverShow it is given: a colour wash,
 * then the rays, then for the first moments the announcement on top. It keeps no time of its own;
 * the ray texture, generated once in the constructor, is all it holds.
 */
#include "visuals/feedback/fever_screen.h"

#include "engine/input/screen.h"
#include "engine/render/materials/texture.h"
#include "localization/localization.h"
#include "model/rules/fever.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/touch/mobile_notice_layout.h"

namespace Quorvane {
namespace {

using RodedReworkRules::FeverColor;

constexpr int kDepth = 90;
constexpr int kRayCount = 26;
constexpr float kAnnouncementSeconds = 0.75f;
constexpr int kAnnouncementSize = 64;

// The fever's colours run through bright greens and yellows that vanish against the board's cream behind the words, so
// a dark copy sits just below and to the right of them.
constexpr Color kAnnouncementShadow{0.05f, 0.03f, 0.02f, 0.85f};
constexpr float kShadowOffset = 3;
constexpr float kTouchShadowOffset = 1;

// The 3.5 and 63 belong to the 64 by 8 texture that the constructor asks for, and must change with
// it. Rows 0 and 7 and both end columns come out transparent, so a ray has soft edges.
Color RayPixel(int column, int row) {
    const float across = std::max(0.0f, 1 - std::abs(static_cast<float>(row) - 3.5f) / 3.5f);
    return kWhite.WithAlpha(std::sin(kPi * static_cast<float>(column) / 63) * across * across);
}

void DrawAnnouncement(float age, const std::shared_ptr<Font>& font) {
    // The words stay solid until 0.55 s, are half faded at 0.65 s and vanish at 0.75 s.
    GuiStyle style{.font = font,
                   .fontSize = kAnnouncementSize,
                   .fontStyle = FontStyle::Bold,
                   .alignment = TextAnchor::MiddleCenter,
                   .textColor = FeverColor(age).WithAlpha(Clamp01((kAnnouncementSeconds - age) * 5))};
    Rect rect{0, 0.34f * Screen::Size().y, Screen::Size().x, 95};
    float shadowOffset = kShadowOffset;
    if (RodedMobileInput::Enabled()) {
        Gui::State().transform = RodedMobileNoticeLayout::Matrix();
        style.fontSize = 17;
        rect = RodedMobileNoticeLayout::Fever;
        shadowOffset = kTouchShadowOffset;
    } else {
        // It lands a little too large and settles.
        const float size = std::nearbyint(49 + 12 * std::exp(-9 * age));
        // The size falls from 61 towards 49 and is 54 after 0.1 s; the font stays at 64 and only
        // the transform scales.
        Gui::State().transform = GuiTransform().ScaledAbout(rect.Center(), size / kAnnouncementSize);
    }
    const std::string& text = RodedLocalization::T("ui.frenzy");
    GuiStyle shadow = style;
    // Multiplied by the alpha of the words, so that the shadow fades together with them.
    shadow.textColor = kAnnouncementShadow.WithAlpha(kAnnouncementShadow.a * style.textColor.a);
    Gui::Label(rect.Moved(shadowOffset, shadowOffset), text, shadow);
    Gui::Label(rect, text, style);
}

}  // namespace

FeverScreen::FeverScreen() : ray(Texture::Generate(64, 8, RayPixel)) {}

void FeverScreen::Draw(const FeverShow& show, const std::shared_ptr<Font>& font) const {
    const Gui::Scope scope;
    Gui::State().depth = kDepth;
    // The added 0.025 leaves a faint tint between flashes.
    Gui::Fill(Gui::ScreenRect(), FeverColor(show.age).WithAlpha((show.screenFlash + 0.025f) * show.amount));
    DrawRays(show);
    if (show.age < kAnnouncementSeconds) {
        DrawAnnouncement(show.age, font);
    }
}

void FeverScreen::DrawRays(const FeverShow& show) const {
    const Vector2 screen = Screen::Size();
    const Vector2 pivot{screen.x / 2, 0.57f * screen.y};
    const float reach = std::min(screen.x, screen.y);
    for (int index = 0; index < kRayCount; ++index) {
        const auto i = static_cast<float>(index);
        const auto lane = static_cast<float>(index % 3);
        const float phase = Repeat(0.147f * i + (1.7f + 0.23f * lane) * show.age, 1);
        Gui::State().transform =
            GuiTransform().RotatedAbout(pivot, 360 * i / kRayCount + 3 * std::sin(8 * show.age + i));
        // At a phase of 0 a ray starts at 0.19 of the reach and is invisible; towards 1 it spans
        // 0.48 to 0.9 of it and is at its brightest.
        Gui::DrawTexture(
            {pivot.x + (0.19f + 0.29f * phase) * reach, pivot.y, (0.18f + 0.24f * phase) * reach,
             show.amount * (5 + 3 * lane)},
            ray, FeverColor(show.age, 0.041f * i).WithAlpha(phase * show.amount * (0.35f + 0.4f * show.impact)));
    }
}

}  // namespace Quorvane

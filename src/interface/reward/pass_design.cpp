/*
 * Paints the ad pass page in one go and turns a tap into a Choice; the caller does the closing or
 * the acquiring. Draw lays down the panel first, then the close mark, texts and button, so later
 * pieces cover earlier ones. Between passes it keeps just its textures, while ownership, the
 * pending ad and the status line come in afresh with State.
 */
#include "interface/reward/pass_design.h"

#include "engine/render/materials/texture.h"
#include "widgets/rounded_box.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

// The artwork was laid out on a larger sheet than the canvas.
constexpr float kDesignScale = 0.66069144f;

// Turns sheet units into canvas units. R(71, 232, 145, 145) starts at about (262.2, 165.3) and is
// 95.8 wide. Rectangles written without R are in canvas units already.
constexpr Rect R(float x, float y, float width, float height) {
    return {x * kDesignScale + 215.25433f, y * kDesignScale + 12, width * kDesignScale, height * kDesignScale};
}

constexpr Rect kAcquire{377.12f, 430.88f, 206.14f, 80.6f};
constexpr Rect kCloseHit{659.49f, 65.98f, 44, 44};
constexpr Color kStatusColor = Color::FromHex(0xE3DDC7);
constexpr int kSmallestText = 12;

struct Benefit {
    Rect frame;
    Rect label;
    std::string_view text;
};

constexpr std::array<Benefit, 3> kBenefits{{
    {{322.29f, 123, 340.26f, 45.59f}, {362.59f, 123, 151.3f, 45.59f}, "自动加热"},
    {{312.38f, 193.69f, 350.17f, 45.59f},
     {363.91f, 193.69f, 272.2f, 45.59f},
     "鸿运齐天时加速<color=#F7C046>+20%</color>"},
    {{322.29f, 270.33f, 340.26f, 45.59f}, {363.91f, 270.33f, 239.17f, 45.59f}, "获得一次免费刷新"},
}};

// A grey rounded frame about a faint shade.
std::shared_ptr<Texture> MakeRow(int width) {
    constexpr int kHeight = 69;
    constexpr float kRadius = 21;
    constexpr float kBorder = 5;
    const Rect frame{0, 0, static_cast<float>(width), kHeight};
    std::shared_ptr<Texture> row = Texture::Generate(width, kHeight, [&](int x, int y) {
        const float distance = RoundedBoxDistance(x, y, frame, kRadius);
        // The distance is negative inside the frame. At -20 the ring is 0, giving black at alpha
        // 0.2; at -2 it is 1, giving opaque grey; at 0.5 the alpha reaches 0.
        const float ring = Clamp01(distance + kBorder + 0.5f);
        return (Color::FromHex(0x838383) * ring).WithAlpha(Lerp(0.2f, 1, ring) * Clamp01(0.5f - distance));
    });
    row->name = "Pass benefit rounded frame";
    return row;
}

void PassText(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, float designSize,
              TextAnchor anchor, Color color = kWhite) {
    GuiStyle style{.font = font, .alignment = anchor, .textColor = color};
    // A design size of 45 becomes 30 on the canvas, and 24 becomes 16. Fitting may go down to 12.
    style.fontSize =
        RodedMobileGUI::FitText(style, text, rect.Size(), RoundToInt(designSize * kDesignScale), kSmallestText, false);
    Gui::Label(rect, text, style);
}

void CloseIcon(bool pressed, bool enabled) {
    const Color tint = kWhite.Brightened(pressed && enabled ? 0.8f : 1).WithAlpha(enabled ? 1 : 0.45f);
    for (const float degrees : {45.0f, -45.0f}) {
        // Each bar needs its own scope: otherwise the second turn would add to the first, 45 - 45
        // = 0, and there would be no cross.
        const Gui::Scope scope;
        Gui::State().transform = Gui::State().transform.RotatedAbout(kCloseHit.Center(), degrees);
        Gui::Fill(Rect::Centered(kCloseHit.Center(), {4.05f, 24.02f}), tint);
    }
}

}  // namespace

bool RodedPassDesign::Hit(const Rect& rect) {
    return RodedMobileInput::Enabled() ? RodedMobileGUI::Hit(rect) : Gui::InvisibleButton(rect);
}

RodedPassDesign::Choice RodedPassDesign::Draw(const State& state) {
    Panel();
    CloseIcon(RodedMobileGUI::Pressed(kCloseHit), !state.adPending);
    PassText({431.96f, 27.86f, 142.59f, 59.98f}, "通行证", state.font, 45, TextAnchor::MiddleCenter);
    for (const Benefit& benefit : kBenefits) {
        PassText(benefit.label, benefit.text, state.font, 36, TextAnchor::MiddleLeft);
    }
    const std::string_view usual = state.owned ? kOwned : "所有存档永久生效";
    PassText({407.52f, 319.22f, 239.17f, 60.78f}, state.status.empty() ? usual : state.status, state.font, 24,
             TextAnchor::MiddleLeft, kStatusColor);

    if (DrawAcquire(state)) {
        return Choice::Acquire;
    }
    // The pending check comes first, so the close mark takes no tap while an ad is awaited.
    return !state.adPending && Hit(kCloseHit) ? Choice::Close : Choice::None;
}

void RodedPassDesign::Panel() {
    Gui::DrawTexture({246.31f, 57.4f, 467.39f, 330.42f}, RodedWoodenGUI::GetReward("StoneMedium"));
    Gui::DrawTexture({349.04f, 21.25f, 262.55f, 72.3f}, RodedWoodenGUI::GetReward("Title"));
    Image("PassOutline", R(289.75f, 46.75f, 67.1f, 44.85f));
    Image("PassDivider", R(336.95f, 47.85f, 2.3f, 42.8f));
    Image("PassStar", R(303.5f, 55.449f, 27.2f, 25.9f));

    // Both rows are made together, so `row515` stands for the pair. Their widths are sheet units:
    // 515 scales to the 340.26 of the outer frames, 530 to the 350.17 of the middle one.
    if (!row515) {
        row515 = MakeRow(515);
        row530 = MakeRow(530);
    }
    for (std::size_t i = 0; i < kBenefits.size(); ++i) {
        Gui::DrawTexture(kBenefits[i].frame, i == 1 ? row530 : row515);
    }
    Image("Speed", R(71, 232, 145, 145));
    Image("Refresh", R(74, 348, 155, 155));
    // The picture, 102.14 wide, overhangs this window of 90.51 on every side. The group lasts to
    // the end of the method, so anything drawn after it would be placed from the window's corner.
    const Gui::Group window({267.45f, 91.28f, 90.51f, 90.51f});
    Image("Heat", {-4.15f, -6.64f, 102.14f, 102.14f});
}

void RodedPassDesign::Image(std::string_view key, const Rect& rect) {
    // The map keeps the view and no copy of its text, so `key` must outlive this object. The
    // callers pass literals.
    if (!assets.contains(key)) {
        assets.try_emplace(key, std::string("roded/ui/PassGroup61/").append(key));
    }
    Gui::DrawTexture(rect, assets.at(key).Get());
}

bool RodedPassDesign::DrawAcquire(const State& state) {
    const bool enabled = !state.owned && !state.adPending;
    const Color tint = kWhite.Brightened(RodedMobileGUI::Pressed(kAcquire) ? 0.82f : 1);
    Gui::DrawTexture(kAcquire, RodedWoodenGUI::GetReward("RewardButton"),
                     enabled ? tint : Color{0.7f, 0.7f, 0.7f, 0.75f});
    if (!enabled) {
        PassText({377.12f, 433.52f, 206.14f, 61.44f}, state.owned ? "已获得" : "等待中", state.font, 40,
                 TextAnchor::MiddleCenter);
        return false;
    }
    // Narrower than the button, 161.87 against 206.14, which leaves room for the mark on the
    // right.
    PassText({379.77f, 433.52f, 161.87f, 61.44f}, "获得", state.font, 40, TextAnchor::MiddleCenter);
    {
        // The mark is painted with a corner up. This turn leaves another pointing right.
        const Gui::Scope scope;
        Gui::State().transform = Gui::State().transform.RotatedAbout({537.29f, 463.53f}, -30);
        Image("Play", R(464.813f, 658.096f, 45.215f, 40.49f));
    }
    return Hit(kAcquire);
}

}  // namespace Quorvane

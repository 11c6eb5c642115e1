/*
 * Lays out the touch controls and draws the hints that match the input state. PrepareLayout works
 * from the screen's safe area with y going up, and ToGui flips each rectangle just before drawing.
 * The touch reader uses the same layout, so what is drawn and what responds stay in step.
 */
#include "scenes/seaside/controls.h"

#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "widgets/text/fonts.h"

namespace Quorvane::Seaside {
namespace {

// Safe-area height at which uiScale is 1; the other sizes are given for this height and multiplied
// by the scale.
constexpr float kDesignHeight = 540;
constexpr float kLookShare = 0.57f;
constexpr int kDepth = -50;
constexpr int kDiscSide = 64;

struct Caption {
    Color fill;
    Color ink;
    float size;
    // Floor for the scaled font size: 17 at scale 0.5 would round to about 8, so 12 is used.
    int leastSize;
    bool wraps = false;
};

constexpr Caption kButton{{0.08f, 0.13f, 0.15f, 0.42f}, {0.94f, 0.98f, 0.96f, 0.95f}, 17, 12};
constexpr Color kHintShade{0.05f, 0.08f, 0.1f, 0.42f};
// Pale words on their own vanish against the surf and the sand, so the look hint has the key bar's shade behind it.
constexpr Caption kLookHint{kHintShade, {0.92f, 0.97f, 0.95f, 0.78f}, 12, 10};
constexpr Caption kKeyBar{kHintShade, {0.94f, 0.97f, 0.95f, 0.9f}, 12, 10};
constexpr Caption kInvitation{{0.06f, 0.09f, 0.12f, 0.77f}, kWhite, 16, 12, true};

Rect ToGui(const Rect& rect) {
    // The GUI counts y from the top. On a screen 1080 high, a rectangle at y = 100 with height 50
    // starts at 1080 - 150 = 930.
    return {rect.x, Screen::Size().y - rect.MaxY(), rect.width, rect.height};
}

void DrawCaption(const Rect& rect, std::string_view text, const Caption& caption, float scale) {
    Gui::Fill(ToGui(rect), caption.fill);
    Gui::Label(ToGui(rect), text,
               {.font = RodedLocalization::CurrentFont(),
                .fontSize = std::max(caption.leastSize, RoundToInt(caption.size * scale)),
                .alignment = TextAnchor::MiddleCenter,
                .wordWrap = caption.wraps,
                .textColor = caption.ink});
}

Color DiscPixel(int x, int y) {
    constexpr float kRadius = kDiscSide / 2.0f;
    const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    // Alpha falls from 1 to 0 over the last pixel of the radius, which smooths the edge: a pixel
    // centre 31.5 from the middle gets 32 - 31.5 = 0.5.
    return {1, 1, 1, Clamp01(kRadius - Distance(centre, Vector2{kRadius, kRadius}))};
}

}  // namespace

ControlLayout PrepareLayout() {
    const Rect whole{0, 0, std::max(Screen::Size().x, 1.0f), std::max(Screen::Size().y, 1.0f)};
    const Rect safe = Screen::SafeArea().IsEmpty() ? whole : Screen::SafeArea();
    // The floor keeps uiScale and stickRadius above zero, because the touch reader divides by
    // both.
    const float s = std::max(safe.height / kDesignHeight, 0.1f);
    const float radius = 54 * s;
    return {.uiScale = s,
            .stickRadius = radius,
            .safeRect = safe,
            .stickRect = Rect::Centered({safe.x + 94 * s, safe.y + 90 * s}, {2 * radius, 2 * radius}),
            .lookRect = {safe.MaxX() - kLookShare * safe.width, safe.y, kLookShare * safe.width, safe.height},
            .jumpRect = {safe.MaxX() - 106 * s, safe.y + 38 * s, 82 * s, 68 * s},
            .respawnRect = {safe.MaxX() - 100 * s, safe.MaxY() - 54 * s, 80 * s, 34 * s}};
}

void ControlHints::Draw(bool captured, bool mobile, Vector2 move) {
    const Gui::Scope scope;
    // Starts from default GUI state, so colours or depth set by earlier drawing don't carry over.
    Gui::State() = {};
    Gui::State().depth = kDepth;
    const ControlLayout layout = PrepareLayout();
    const Rect& safe = layout.safeRect;
    const float s = layout.uiScale;
    if (!captured) {
        DrawCaption(Rect::Centered(safe.Center(), {340 * s, 74 * s}),
                    mobile ? "轻触画面，继续漫游" : "点击画面，开始漫游\nEsc 可释放鼠标", kInvitation, s);
    } else if (mobile) {
        DrawStick(layout, move);
        DrawCaption(layout.jumpRect, "跳跃", kButton, s);
        DrawCaption(layout.respawnRect, "回屋", kButton, s);
        // Ends 120 units from the right edge, leaving 14 before the jump button at 106.
        DrawCaption({safe.MaxX() - 330 * s, safe.y + 10 * s, 210 * s, 25 * s}, "右侧滑动观察", kLookHint, s);
    } else {
        DrawCaption({safe.x + 12 * s, safe.y + 10 * s, safe.width - 24 * s, 28 * s},
                    "WASD 移动   鼠标观察   Shift 快走   空格跳跃   R 回到屋内   Esc 释放鼠标", kKeyBar, s);
    }
}

void ControlHints::DrawStick(const ControlLayout& layout, Vector2 move) {
    // Generated on the first draw and reused for the pad, its inner disc and the knob.
    if (!disc) {
        disc = Texture::Generate(kDiscSide, kDiscSide, DiscPixel);
    }
    const auto draw = [&](Vector2 offset, float share, Color tint) {
        const Vector2 centre = layout.stickRect.Center() + offset * layout.stickRadius;
        Gui::DrawTexture(ToGui(Rect::Centered(centre, layout.stickRect.Size() * share)), disc, tint);
    };
    draw({}, 1, {0.08f, 0.12f, 0.14f, 0.25f});
    draw({}, 0.93f, {0.8f, 0.88f, 0.86f, 0.12f});
    // At full push the knob's centre moves 0.65 of the radius and its own radius is 0.34, so it
    // reaches 0.99 and stays on the pad.
    draw(move * 0.65f, 0.34f, {0.86f, 0.94f, 0.91f, 0.58f});
}

}  // namespace Quorvane::Seaside

/*
 * Paints a notice card from loaded frame art, or from soot and halo textures that the constructor
 * generates when the art is not to be used. Draw and DrawOnRail each open a GUI scope, set depth
 * and fade through BeginCard, set a transform, and then draw in the card's own units. The card's
 * kind picks its measures and duration from tables. All motion comes from the card's age, so the
 * painter keeps no clock and one painter can serve many cards.
 */
#include "visuals/notices/notice_card.h"

#include "engine/core/io/resources.h"
#include "engine/core/random.h"
#include "engine/render/materials/texture.h"
#include "widgets/desktop_canvas.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_notice_layout.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

using Kind = NoticeCard::Kind;

constexpr int kDepth = -12;
constexpr int kEndingDepth = -960;
constexpr float kEndingScale = 0.78f;
constexpr float kMargin = 24;

// Beside the anvil a card keeps above the wallet, and is made smaller where it would reach up to the ticket paper.
constexpr float kWalletClearance = 150;
constexpr float kTallestBesideAnvil = 400;

constexpr float kSourceBorder = 140;
constexpr float kDrawnBorder = 70;
constexpr int kBackdropPixels = 128;

constexpr Color kGoldInk = Color::FromBytes(220, 192, 128);
constexpr Color kPaleInk = Color::FromBytes(242, 236, 217);

struct Line {
    Rect rect;
    int size = 0;
};

// In the card's own units. A bonus has its name on the first line, and the others their text.
struct FramedLayout {
    Vector2 size;
    Rect picture;
    Line first;
    Line second;
};

struct SootLayout {
    Vector2 size;
    Rect picture;
    Rect halo;
    Color tint;

    /// Where the rule above the texts lies.
    float rule = 0;
};

// In the order of the kinds.
constexpr std::array<float, 3> kDurations{4.8f, 2.7f, 2.3f};

// The kind's number is the index here, in the soot layouts and in the durations, so a new kind
// needs an entry at the same place in all three.
constexpr std::array<FramedLayout, 3> kFramedLayouts{{
    {{460, 483}, {61, 36, 338, 338}, {{45, 388, 370, 34}, 20}, {{45, 420, 370, 41}, 25}},
    {{460, 364}, {61, 36, 338, 230}, {{45, 270, 370, 34}, 20}, {{45, 301, 370, 41}, 25}},
    {{460, 174}, {28, 28, 118, 118}, {{164, 28, 268, 34}, 21}, {{164, 66, 268, 80}, 24}},
}};

// The halos start at negative positions and so spill past the card's edge. The last entry leaves
// its rule at 0, and DrawSooty reads no rule for a bonus.
constexpr std::array<SootLayout, 3> kSootLayouts{{
    {{410, 445}, {36, 35, 338, 338}, {20, -14, 370, 400}, {0.95f, 0.77f, 0.41f, 0.54f}, 354},
    {{410, 326}, {62, 24, 286, 225}, {20, -14, 370, 281}, {0.76f, 0.87f, 0.83f, 0.22f}, 240},
    {{390, 168}, {4, 2, 154, 154}, {-5, -5, 172, 172}, {0.95f, 0.88f, 0.69f, 0.22f}},
}};

Vector2 BackdropPoint(int column, int row) {
    // Divided by 127 and not 128, so the last pixel lands exactly on 1 and the soot's alpha
    // reaches zero on all four sides.
    return Vector2{static_cast<float>(column), static_cast<float>(row)} / (kBackdropPixels - 1);
}

Color HaloPixel(int column, int row) {
    // Falls from 1 at the centre to 0 at the middle of each side. The corners lie farther out, and
    // without the clamp a negative base would go into the power and give no number.
    return kWhite.WithAlpha(std::pow(std::max(0.0f, 1 - 2 * Distance(BackdropPoint(column, row), {0.5f, 0.5f})), 1.8f));
}

Color SootPixel(int column, int row) {
    const Vector2 p = BackdropPoint(column, row);
    const float grain = PerlinNoise(static_cast<float>(column) * 0.22f, static_cast<float>(row) * 0.22f);
    // Fully opaque, but for the grain, from a tenth of the width inward.
    return {0.035f, 0.026f, 0.016f, (0.86f + 0.12f * grain) * SmoothStep(10 * std::min({p.x, p.y, 1 - p.x, 1 - p.y}))};
}

void BeginCard(const NoticeCard& card, int depth) {
    Gui::State().depth = depth;
    // The smaller of the two ramps wins: in over 0.16 s, out over the last 0.45 s. A card of 2.7 s
    // is at full strength from 0.16 to 2.25 s, and past its duration it is invisible.
    Gui::State().color =
        kWhite.WithAlpha(std::min(Clamp01(card.age / 0.16f), Clamp01((card.Duration() - card.age) / 0.45f)));
}

// How far short of its place the card still is, in its own units.
float Slide(const NoticeCard& card) {
    // Starts 100 units away, has 12.5 left at 0.15 s and arrives at 0.3 s.
    return 100 * std::pow(1 - Clamp01(card.age / 0.3f), 3.0f);
}

bool OverEnding(NoticeSpot spot) {
    return spot == NoticeSpot::OverEnding || spot == NoticeSpot::OverTouchEnding;
}

float Scale(NoticeSpot spot, Vector2 size) {
    // Only here does the height matter: a card 483 units tall is drawn at 400/483, about 0.83 of
    // the desktop scale, while one of 364 keeps its size.
    if (spot == NoticeSpot::BesideAnvil) {
        return DesktopScale() * std::min(1.0f, kTallestBesideAnvil / size.y);
    }
    return DesktopScale() * (OverEnding(spot) ? kEndingScale : 1);
}

// The card's own units on the screen. Each style has its own place in the top right corner; elsewhere both stand in
// the same place, and slide in from the left.
GuiTransform Placement(const NoticeCard& card, NoticeSpot spot, Vector2 size, Vector2 topRight) {
    const float scale = Scale(spot, size);
    const Rect safe = RodedMobileGUI::SafeRect();
    // Subtracting the slide starts the card to the left of its place.
    const float left = safe.x + scale * (kMargin - Slide(card));
    switch (spot) {
        case NoticeSpot::BesideAnvil:
            // Anchored by its bottom edge, so cards of different heights all end the same 150
            // units above the lower edge.
            return GuiTransform::Scaled(scale, {left, safe.MaxY() - scale * (kWalletClearance + size.y)});
        case NoticeSpot::OverTouchEnding:
            return GuiTransform::Scaled(scale, {left, safe.y + scale * kMargin});
        default:
            // The slide is added here, so the card comes in from the right. The side margin is
            // taken off here, but the height is used as given, so callers put any top margin into
            // it themselves.
            return GuiTransform::Scaled(scale, {topRight.x + scale * (Slide(card) - size.x - kMargin), topRight.y});
    }
}

// It pops as the card arrives, and then bobs.
void DrawPicture(const NoticeCard& card, const Rect& area) {
    // A single swell within the first 0.24 s, about 1.04 times the size at its middle. The bob
    // moves 3 units each way and repeats about every 3.3 s.
    const float pop = 1 + 0.085f * std::exp(-6 * card.age) * std::sin(kPi * Clamp01(card.age / 0.24f));
    Gui::DrawFitted(Rect::Centered(area.Center() + Vector2{0, 3 * std::sin(1.9f * card.age)}, area.Size() * pop),
                    card.picture);
}

void Text(const Line& line, std::string_view text, GuiStyle style, Color ink) {
    // The rail's lines ask for 12 and 14, less than the usual limit of 18, so they get a limit of
    // 10 and a shadow one unit away instead of two.
    const bool small = line.size < 15;
    // Fitted once for both passes, so that the shadow and the text match in size.
    style.fontSize = RodedMobileGUI::FitText(style, text, line.rect.Size(), line.size, small ? 10 : 18, false);
    style.textColor = kBlack;
    RodedGoldCurrency::Label(small ? line.rect.Moved(1, 1) : line.rect.Moved(2, 2), text, style);
    style.textColor = ink;
    RodedGoldCurrency::Label(line.rect, text, style);
}

void DrawLines(const NoticeCard& card, const Line& first, const Line& second, GuiStyle style,
               Color firstInk = kGoldInk) {
    const bool bonus = card.kind == Kind::Bonus;
    Text(first, bonus ? card.name : card.text, style, firstInk);
    // The second line is bold whichever text it holds. The style is this function's own copy, so
    // the caller's stays plain.
    style.fontStyle = FontStyle::Bold;
    Text(second, bonus ? card.text : card.name, style, kPaleInk);
}

std::shared_ptr<Texture> LoadFrame(std::string_view name) {
    return Resources::Load<Texture>(std::string("roded/ui/BlueGoldNotifications/").append(name));
}

}  // namespace

float NoticeCard::Duration() const {
    return kDurations[static_cast<std::size_t>(kind)];
}

NoticeCardPainter::NoticeCardPainter()
    : frame(LoadFrame("UnlockFrame")), border(LoadFrame("FrameBorder")), background(LoadFrame("FrameBackground")) {
    // The two textures are made only for the sooty style; DrawFramed does not touch them.
    if (!Framed()) {
        halo = Texture::Generate(kBackdropPixels, kBackdropPixels, HaloPixel);
        halo->name = "Warm relic spotlight";
        soot = Texture::Generate(kBackdropPixels, kBackdropPixels, SootPixel);
        soot->name = "Soot receipt";
    }
}

void NoticeCardPainter::Draw(const NoticeCard& card, const std::shared_ptr<Font>& font, NoticeSpot spot) const {
    // Opened before BeginCard, so that the depth, colour and transform set for this card end with
    // it.
    const Gui::Scope scope;
    BeginCard(card, OverEnding(spot) ? kEndingDepth : kDepth);
    if (Framed()) {
        DrawFramed(card, font, spot);
    } else {
        DrawSooty(card, font, spot);
    }
}

void NoticeCardPainter::DrawThinFrame(const Rect& rect) const {
    RodedWoodenGUI::DrawNineSlice(rect, background, kSourceBorder, kDrawnBorder, true);
    // After the background, so the border lies on top of it.
    RodedWoodenGUI::DrawNineSlice(rect, border, kSourceBorder, kDrawnBorder, false);
}

void NoticeCardPainter::DrawFramed(const NoticeCard& card, const std::shared_ptr<Font>& font, NoticeSpot spot) const {
    const FramedLayout& layout = kFramedLayouts[static_cast<std::size_t>(card.kind)];
    const Rect safe = RodedMobileGUI::SafeRect();
    // The margin is scaled like the card, so the gap at the top keeps its proportion to it.
    Gui::State().transform =
        Placement(card, spot, layout.size, {safe.MaxX(), safe.y + Scale(spot, layout.size) * kMargin});

    const Rect whole{0, 0, layout.size.x, layout.size.y};
    if (card.kind == Kind::Bonus) {
        DrawThinFrame(whole);
    } else {
        RodedWoodenGUI::DrawNineSlice(whole, frame, kSourceBorder, kDrawnBorder, true);
    }
    DrawPicture(card, layout.picture);
    DrawLines(card, layout.first, layout.second, {.font = font, .alignment = TextAnchor::MiddleCenter});
}

void NoticeCardPainter::DrawSooty(const NoticeCard& card, const std::shared_ptr<Font>& font, NoticeSpot spot) const {
    const SootLayout& layout = kSootLayouts[static_cast<std::size_t>(card.kind)];
    const Vector2 screen = Screen::Size();
    Gui::State().transform = Placement(card, spot, layout.size, {screen.x, 0.015f * screen.y});

    // Reaches 25 units past both sides, 18 above and 20 below, which puts the soot's faded rim
    // mostly outside the card.
    Gui::DrawTexture({-25, -18, layout.size.x + 50, layout.size.y + 38}, soot);
    Gui::DrawTexture(layout.halo, halo, layout.tint);
    DrawPicture(card, layout.picture);

    const GuiStyle style{.font = font, .alignment = TextAnchor::MiddleCenter};
    // The tint's low alpha suits the halo, but text in it would be too faint to read.
    const Color ink = layout.tint.WithAlpha(1);
    if (card.kind == Kind::Bonus) {
        // A sooty bonus shows its text alone, without its name, and has no rule.
        Text({{165, 24, 211, 122}, 26}, card.text, style, ink);
        return;
    }
    const float width = layout.size.x - 40;
    // Starts at 58 and ends at 352, which centres it on a card 410 wide.
    Gui::Fill({58, layout.rule, 294, 1}, ink.WithAlpha(0.55f));
    // Both lines hang from the rule, 8 and 42 units below it, so moving the rule moves them too.
    DrawLines(card, {{20, layout.rule + 8, width, 34}, 23}, {{20, layout.rule + 42, width, 46}, 27}, style, ink);
}

// The rail fixes the place and size, so Placement is not used: the card fades in and out but does
// not slide, and its picture neither pops nor bobs.
void NoticeCardPainter::DrawOnRail(const NoticeCard& card, const std::shared_ptr<Font>& font) const {
    const Gui::Scope scope;
    BeginCard(card, kDepth);
    Gui::State().transform = RodedMobileNoticeLayout::Matrix();
    constexpr Rect kCard = RodedMobileNoticeLayout::Card;
    if (Framed()) {
        DrawThinFrame(kCard);
    } else {
        RodedMobileNoticeLayout::Background(kCard);
    }
    Gui::DrawFitted({kCard.x + 9, kCard.y + 16, 44, 44}, card.picture);
    // No ink is passed, so the first line is gold in both styles, whereas a sooty card elsewhere
    // takes its layout's tint.
    DrawLines(card, {{kCard.x + 57, kCard.y + 8, 103, 22}, 12}, {{kCard.x + 57, kCard.y + 29, 103, 40}, 14},
              {.font = font, .alignment = TextAnchor::MiddleLeft});
}

}  // namespace Quorvane

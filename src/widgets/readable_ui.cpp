/*
 * Lays out and draws text boxes from lengths given for a screen 1080 high, multiplied by the
 * current scale. The font must be prepared before a style is made, because styles take it from
 * shared state. Callers measure a panel first and then pass a rectangle of that height to be
 * drawn, so the two functions must add up the same margins and gaps.
 */
#include "widgets/readable_ui.h"

#include "engine/gui/gui.h"
#include "widgets/text/gold_currency.h"

namespace Quorvane::RodedReadableUI {
namespace {

constexpr float kReferenceHeight = 1080;
constexpr float kSmallestScale = 0.55f;
constexpr float kLargestScale = 2;

// These are lengths on a screen of the reference height.
constexpr Vector2 kPanelMargin{24, 18};
constexpr Vector2 kCaptionMargin{18, 10};
constexpr Vector2 kShadowOffset{4, 5};
constexpr float kAccentWidth = 3;
constexpr float kBlockGap = 12;
constexpr float kFooterGap = 25;

constexpr Color kShadow{0, 0, 0, 0.42f};
constexpr Color kPanelGround{0.027f, 0.024f, 0.019f, 0.98f};
constexpr Color kCaptionGround{0.025f, 0.023f, 0.019f, 0.96f};
constexpr Color kAccent{0.33f, 0.28f, 0.19f, 1};
constexpr Color kDivider{0.3f, 0.27f, 0.22f, 1};

std::shared_ptr<Font> preparedFont;

GuiStyle ScaledStyle(float size, Color color) {
    // The size is rounded to a whole number after scaling: 24 on a screen 1440 high becomes 32.
    return {.font = preparedFont, .fontSize = RoundToInt(size * Scale()), .richText = false, .textColor = color};
}

// Returns where the text ends.
float DrawBlock(const Rect& column, float top, std::string_view text, const GuiStyle& style) {
    const float height = Height(text, style, column.width);
    RodedGoldCurrency::Label({column.x, top, column.width, height}, text, style);
    return top + height;
}

}  // namespace

float Scale() {
    // A height of 1080 gives 1, while 540 would give 0.5 and is held at 0.55 so that type stays
    // legible.
    return Clamp(Gui::ScreenRect().height / kReferenceHeight, kSmallestScale, kLargestScale);
}

void Prepare(const std::shared_ptr<Font>& font) {
    preparedFont = font;
}

GuiStyle TitleStyle() {
    GuiStyle style = ScaledStyle(29, {1, 0.91f, 0.7f, 1});
    style.fontStyle = FontStyle::Bold;
    style.richText = true;
    return style;
}

GuiStyle BodyStyle() {
    return ScaledStyle(24, {0.96f, 0.93f, 0.84f, 1});
}

GuiStyle ActionStyle() {
    return ScaledStyle(21, {0.78f, 0.86f, 0.88f, 1});
}

float Height(std::string_view text, const GuiStyle& style, float width) {
    // The test for empty text keeps a blank block from being given the height of a line.
    return text.empty() ? 0 : RodedGoldCurrency::Height(text, style, width);
}

float PanelHeight(float width, std::string_view heading, std::string_view text, std::string_view footer) {
    const float scale = Scale();
    const float inner = width - 2 * kPanelMargin.x * scale;
    // At scale 1, a panel 400 wide leaves 352 for its text. With neither text nor footer its
    // height is 36 plus that of the heading.
    return 2 * kPanelMargin.y * scale + Height(heading, TitleStyle(), inner) +
           (text.empty() ? 0 : kBlockGap * scale + Height(text, BodyStyle(), inner)) +
           (footer.empty() ? 0 : kFooterGap * scale + Height(footer, ActionStyle(), inner));
}

void Panel(const Rect& rect, std::string_view heading, std::string_view text, std::string_view footer,
           std::optional<Color> footerColor) {
    const float scale = Scale();
    // Later fills cover earlier ones, so the shadow comes first, then the ground, then the accent
    // strip on its left edge.
    Gui::Fill(rect.Moved(kShadowOffset.x * scale, kShadowOffset.y * scale), kShadow);
    Gui::Fill(rect, kPanelGround);
    Gui::Fill({rect.x, rect.y, kAccentWidth * scale, rect.height}, kAccent);

    const Rect column = rect.Inset(kPanelMargin.x * scale, kPanelMargin.y * scale);
    float bottom = DrawBlock(column, column.y, heading, TitleStyle());
    if (!text.empty()) {
        bottom = DrawBlock(column, bottom + kBlockGap * scale, text, BodyStyle());
    }
    if (!footer.empty()) {
        GuiStyle style = ActionStyle();
        style.textColor = footerColor.value_or(style.textColor);
        // The divider lies inside the footer's gap: at scale 1 it starts 12 below the last block,
        // is 1 thick and leaves 12 of the 25 above the footer.
        Gui::Fill({column.x, bottom + kBlockGap * scale, column.width, scale}, kDivider);
        DrawBlock(column, bottom + kFooterGap * scale, footer, style);
    }
}

void Caption(float centerX, float y, float maxWidth, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const GuiStyle style = BodyStyle();
    const Vector2 margin = kCaptionMargin * Scale();
    // The limit includes both side margins. Text wider than what remains is wrapped, and its
    // height is then measured at this narrower width.
    const float width = std::min(maxWidth - 2 * margin.x, RodedGoldCurrency::Measure(text, style).x);
    const Rect inner{centerX - width / 2, y + margin.y, width, Height(text, style, width)};
    // A negative inset grows the box outwards, which puts its top back at the given height.
    Gui::Fill(inner.Inset(-margin.x, -margin.y), kCaptionGround);
    RodedGoldCurrency::Label(inner, text, style);
}

}  // namespace Quorvane::RodedReadableUI

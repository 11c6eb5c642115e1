/*
 * Shows gold amounts with a coin in place of the letter G, both in the GUI and in world texts. For
 * the GUI, each marker becomes a blank character of fixed width, the label is drawn, and coins are
 * then painted over the blanks. World texts hand the string and a material to an alignment
 * component instead. Measuring uses the same substituted string as drawing, so that sizes agree.
 */
#include "widgets/text/gold_currency.h"

#include "engine/core/data/record.h"
#include "engine/core/strings/regex.h"
#include "engine/core/strings/utf8.h"
#include "engine/gui/gui.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "widgets/outcome_colors.h"
#include "widgets/portraits/lazy_resource.h"
#include "widgets/text/gold_text_alignment.h"
#include "widgets/text/text_cache.h"

namespace Quorvane::RodedGoldCurrency {
namespace {

// Text that is lighter than this has been chosen for a dark ground.
constexpr float kLightText = 0.6f;

constexpr std::string_view kEmQuad = "\u2001";
constexpr float kDarkestInk = 0.001f;
constexpr double kUsualDigitHeight = 0.8;

// A text with an em quad holding the place of each coin, and the indices of those.
struct Display {
    std::string text;
    std::vector<int> positions;
};

LazyResource<Texture> icon("roded/ui/Currency/GoldCoin");
LazyResource<Material> material("roded/ui/Currency/GoldCoin");
LazyResource<RodedGoldIconSettings> settings("roded/ui/Currency/GoldCoinSettings");
TextCache<Display> displayCache(256);

// A match is the "G" with any white space before it.
const Regex& Marker() {
    // The G must follow a digit or a dash and end the amount, so a G inside a word is left alone.
    static const Regex marker(R"((?<=[\d—])\s*G(?=$|[\s·.,，。/×<]))");
    return marker;
}

std::string ReplaceMarkers(std::string_view value, std::string_view coin) {
    return Marker().Replace(value, [&](const Regex::Match& match) {
        // The letter is the last byte of the match, so dropping one byte keeps the white space
        // before it.
        return std::string(match.Text().substr(0, match.Text().size() - 1)).append(coin);
    });
}

// Null for a text without gold.
const Display* DisplayOf(std::string_view value) {
    // This cheap test spares most text the cache. Text with a G but no marker is cached with no
    // positions, so its patterns are not run again either.
    if (!Utf8::Contains(value, "G")) {
        return nullptr;
    }
    const Display& display = displayCache.Get(value, {}, [&] {
        Display made{ReplaceMarkers(value, kEmQuad), {}};
        for (const Regex::Match& match : Marker().Matches(value)) {
            // Positions count characters, not bytes: in "120 G" the match ends after 5, so the
            // coin has index 4. The index also holds in the substituted text, because one
            // character replaces one.
            made.positions.push_back(Utf8::Length(value.substr(0, match.End())) - 1);
        }
        return made;
    });
    return display.positions.empty() ? nullptr : &display;
}

std::string_view ShownText(std::string_view value) {
    const Display* display = DisplayOf(value);
    // Without the icon the letter stays, so a missing picture never leaves a blank in the amount.
    return display && Icon() ? display->text : value;
}

bool HasColorTag(std::string_view text) {
    return Utf8::Contains(text, "<color=");
}

GuiStyle ReadingTagsOf(std::string_view text, GuiStyle style) {
    // Colour tags would appear as plain characters in a style that does not read rich text.
    style.richText = style.richText || HasColorTag(text);
    return style;
}

bool IsBlack(Color color) {
    return std::max({color.r, color.g, color.b}) <= kDarkestInk;
}

void DrawCoins(const Rect& rect, const Display& display, const GuiStyle& style, float offsetY) {
    const GlyphMetrics digit = Digit(style.FontInUse().get(), style.fontSize, style.fontStyle);
    const auto side = static_cast<float>(std::max(1, digit.Height()));
    for (const int position : display.positions) {
        const Vector2 pen = style.PenAt(rect, display.text, position);
        // The coin is as tall as a digit and its top lines up with the digit's, the pen being on
        // the baseline.
        const Rect coin{pen.x, pen.y - static_cast<float>(digit.top) + offsetY, side, side};
        // A coin that would stick out of the rectangle, as on a line that overflows it, is left
        // out whole.
        if (coin.x >= rect.x && coin.MaxX() <= rect.MaxX() && coin.y >= rect.y && coin.MaxY() <= rect.MaxY()) {
            // White keeps the picture's own colours, and the text's alpha lets the coin fade with
            // it.
            Gui::DrawFitted(coin, Icon(), kWhite.WithAlpha(style.textColor.a));
        }
    }
}

}  // namespace

bool HasGold(std::string_view value) {
    return DisplayOf(value) != nullptr;
}

void Label(const Rect& rect, std::string_view value, const GuiStyle& style, float goldOffsetY) {
    // Black text skips the colouring, since tags would override its single shade.
    if (IsBlack(style.textColor) || IsBlack(Gui::State().color)) {
        DrawCurrencyLabel(rect, value, style, goldOffsetY);
    } else {
        using namespace RodedCodexOutcomeColors;
        // Green alone decides: a text green of 0.93 takes the luminous colours, while pure red
        // counts as dark.
        const bool onDark = style.textColor.g > kLightText;
        const std::string_view colored = Colorize(value, onDark ? Luminous : For);
        DrawCurrencyLabel(rect, colored, ReadingTagsOf(colored, style), goldOffsetY);
    }
}

void DrawCurrencyLabel(const Rect& rect, std::string_view value, const GuiStyle& style, float goldOffsetY) {
    if (!Gui::IsRepaint()) {
        return;
    }
    Gui::Label(rect, ShownText(value), style);
    if (const Display* display = DisplayOf(value); display && Icon()) {
        DrawCoins(rect, *display, style, goldOffsetY);
    }
}

Vector2 Measure(std::string_view value, const GuiStyle& style) {
    return ReadingTagsOf(value, style).Measure(ShownText(value));
}

float Height(std::string_view value, const GuiStyle& style, float width) {
    return ReadingTagsOf(value, style).Height(ShownText(value), width);
}

void Set(WorldText* text, std::string_view value) {
    if (!text) {
        return;
    }
    const std::string_view colored = RodedCodexOutcomeColors::Colorize(value);
    // Rich text is switched on when tags need it and is never switched off here.
    text->richText = text->richText || HasColorTag(colored);
    if (HasGold(colored) && material.Get()) {
        text->Owner().GetOrAddComponent<RodedGoldTextAlignment>().SetCurrency(colored, material.Get());
        return;
    }
    // A text that showed gold before may still hold the currency material, which has to go before
    // plain text is set.
    if (auto* alignment = text->Owner().GetComponent<RodedGoldTextAlignment>()) {
        alignment->ClearCurrencyMaterial();
    }
    text->text = colored;
}

std::string FormatWorld(std::string_view value, int size) {
    // With size 30, "50 G" keeps its space and gets a quad of size 30 where the letter was.
    return ReplaceMarkers(value, "<quad material=1 size=" + std::to_string(size) + " x=0 y=0 width=1 height=1 />");
}

GlyphMetrics Digit(const Font* font, int size, FontStyle style) {
    const auto found = font ? font->Face().Metrics(U'0', static_cast<float>(size), style) : std::nullopt;
    // Without a font or a glyph for zero, the digit's top is estimated at 0.8 of the size: 16 for
    // 20, and at least 1.
    return found.value_or(GlyphMetrics{.top = std::max(1, RoundToInt(kUsualDigitHeight * size))});
}

const std::shared_ptr<Texture>& Icon() {
    return icon.Get();
}

float HudVerticalOffset() {
    // If the settings are missing, the offset is the default of a fresh record.
    return (settings.Get() ? *settings.Get() : RodedGoldIconSettings{}).hudVerticalOffset;
}

void Reset() {
    icon.Reset();
    material.Reset();
    settings.Reset();
    displayCache.Clear();
}

}  // namespace Quorvane::RodedGoldCurrency

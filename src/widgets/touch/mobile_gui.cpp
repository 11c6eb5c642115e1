/*
 * Draws touch widgets in immediate mode and answers, in the same call, whether they were tapped.
 * Text goes through `FitText`, which picks a font size and remembers it, and then to
 * `RodedGoldCurrency::Label`. Taps live in one shared reader, which `SetContext` clears when the
 * screen's name changes. `Reset` returns the taps, the caches and the counter to their starting
 * state.
 */
#include "widgets/touch/mobile_gui.h"

#include "engine/input/screen.h"
#include "localization/localization.h"
#include "widgets/text/gold_currency.h"
#include "widgets/text/text_cache.h"
#include "widgets/touch/tap_reader.h"
#include "widgets/wooden_gui.h"

namespace Quorvane::RodedMobileGUI {
namespace {

constexpr float kSmallestTouchSide = 64;
constexpr int kSmallestLabelSize = 16;
constexpr int kButtonTextSize = 22;
constexpr int kSmallestButtonTextSize = 12;

constexpr Color kButtonText{1, 0.96f, 0.84f, 1};
constexpr Color kDisabledButtonText{0.75f, 0.72f, 0.65f, 1};
constexpr Color kSelectedTile{1, 0.86f, 0.58f, 1};
constexpr Color kPlainButton{0.12f, 0.11f, 0.09f, 0.98f};
constexpr Color kSelectedPlainButton{0.32f, 0.25f, 0.14f, 0.98f};

struct FitKey {
    GuiStyle style;
    Vector2 bounds;
    int minimum = 0;
    bool checkWidth = false;

    bool operator==(const FitKey&) const = default;
};

TapReader taps;
std::string context;
TextCache<int, FitKey> fittedSizes(512);
TextCache<float, std::pair<GuiStyle, float>> heights(128);
int measurementCount = 0;

// A style that fades must not count as a new one in every frame.
GuiStyle Colorless(GuiStyle style, int size) {
    style.textColor = kWhite;
    style.fontSize = size;
    return style;
}

// Steps the size down by one until the text fits. The minimum is returned untested, so the text
// may still overflow there: from 22 with a minimum of 12, the sizes 22 to 13 are tried and 12 is
// the fallback. A starting size at or below the minimum comes back unchanged.
int LargestFit(std::string_view text, FitKey key) {
    const auto fits = [&] {
        return RodedGoldCurrency::Height(text, key.style, key.bounds.x) <= key.bounds.y &&
               (!key.checkWidth || RodedGoldCurrency::Measure(text, key.style).x <= key.bounds.x);
    };
    while (key.style.fontSize > key.minimum && !fits()) {
        --key.style.fontSize;
    }
    ++measurementCount;
    return key.style.fontSize;
}

void DrawTile(const Rect& rect, bool selected) {
    const Gui::Scope scope;
    Gui::State().color = Gui::State().color * (selected ? kSelectedTile : kWhite);
    RodedWoodenGUI::DrawPanel(rect, false);
}

void DrawWoodenButton(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, bool selected) {
    const bool enabled = Gui::State().enabled;
    // The pressed look is tested against the same enlarged rectangle that `Button` uses for the
    // tap, so a finger just outside the drawn edge still shows as pressing.
    const Rect inner = RodedWoodenGUI::DrawButton(
        rect, {.pressed = Pressed(TouchRect(rect)), .selected = selected, .enabled = enabled});
    GuiStyle style = Style(font, kButtonTextSize, TextAnchor::MiddleCenter);
    style.wordWrap = false;
    style.textColor = enabled ? kButtonText : kDisabledButtonText;
    style.fontSize = FitText(style, text, inner.Size(), kButtonTextSize, kSmallestButtonTextSize, true);
    RodedGoldCurrency::Label(inner, text, style);
}

}  // namespace

void SetContext(std::string_view value) {
    // Screens give their name at every draw, so clearing without this comparison would discard
    // each tap before it could count.
    if (value != context) {
        context = value;
        Clear();
    }
}

void Clear() {
    taps.Clear();
}

bool Hit(const Rect& rect) {
    return taps.Hit(rect);
}

bool Pressed(const Rect& rect) {
    return taps.Pressed(rect);
}

Rect TouchRect(const Rect& rect) {
    // A negative inset grows the rectangle. A width of 40 gives min(0, 40 - 64) / 2 = -12, so 12
    // is added on both sides to reach 64; a width of 100 gives 0 and stays.
    return rect.Inset(std::min(0.0f, rect.width - kSmallestTouchSide) / 2,
                      std::min(0.0f, rect.height - kSmallestTouchSide) / 2);
}

Rect SafeRect() {
    const Rect safe = Screen::SafeArea();
    // The safe area counts y from the bottom and the GUI from the top. On a screen 1080 high, an
    // area with y 60 and height 1000 ends at 1060, so its top is 1080 - 1060 = 20.
    return safe.IsEmpty() ? Gui::ScreenRect() : Rect{safe.x, Screen::Size().y - safe.MaxY(), safe.width, safe.height};
}

GuiTransform Fit(float width, float height) {
    return GuiTransform::Fitted({width, height}, SafeRect());
}

std::string_view Text(std::string_view english, std::string_view chinese) {
    return RodedLocalization::LanguageCode().starts_with("zh") ? chinese : english;
}

GuiStyle Style(const std::shared_ptr<Font>& font, int size, TextAnchor alignment) {
    return {.font = font, .fontSize = size, .alignment = alignment, .textColor = kTextColor};
}

int FitText(const GuiStyle& style, std::string_view text, Vector2 bounds, int maximum, int minimum, bool checkWidth) {
    // The key holds the maximum in place of the style's own size and white in place of its colour,
    // so calls that differ only in those share one entry.
    const FitKey key{Colorless(style, maximum), bounds, minimum, checkWidth};
    return fittedSizes.Get(text, key, [&] { return LargestFit(text, key); });
}

float TextHeight(const GuiStyle& style, std::string_view text, float width) {
    return heights.Get(text, {Colorless(style, style.fontSize), width}, [&] {
        ++measurementCount;
        return RodedGoldCurrency::Height(text, style, width);
    });
}

int TextMeasurementCount() {
    return measurementCount;
}

void Label(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, int size, TextAnchor alignment,
           Color color) {
    GuiStyle style = Style(font, size, alignment);
    style.textColor = color;
    // A requested size below 16 is not raised to it: the search ends at once and the text is drawn
    // as asked.
    style.fontSize = FitText(style, text, rect.Size(), size, kSmallestLabelSize, false);
    RodedGoldCurrency::Label(rect, text, style);
}

bool Button(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, bool selected) {
    if (!RodedWoodenGUI::Ready()) {
        Gui::Fill(rect, selected ? kSelectedPlainButton : kPlainButton);
        Label(rect.Inset(12, 4), text, font, kButtonTextSize);
    } else if (text.empty()) {
        DrawTile(rect, selected);
    } else {
        DrawWoodenButton(rect, text, font, selected);
    }
    // The tap is asked for once, after whichever branch has drawn, so the three looks respond to
    // the same area.
    return Hit(TouchRect(rect));
}

bool CloseButton(const Rect& rect) {
    RodedWoodenGUI::DrawClose(rect, Pressed(TouchRect(rect)));
    return Hit(TouchRect(rect));
}

void Reset() {
    taps = {};
    context.clear();
    fittedSizes.Clear();
    heights.Clear();
    measurementCount = 0;
}

}  // namespace Quorvane::RodedMobileGUI

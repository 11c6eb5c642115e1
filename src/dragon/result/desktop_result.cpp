/*
 * Draws the desktop's two result screens, the contract's ending and the death record, from the
 * words already prepared in a ResultPage. Every call draws the whole picture anew for the given
 * age or opacity, and a click is reported by the button call that drew the button. A Pen carries
 * font and opacity through the helpers, so that a group of items fades as one. The ending returns
 * the player's choice, while the credit buttons act on the spot.
 */
#include "dragon/result/result_page.h"
#include "engine/gui/gui.h"
#include "engine/input/application.h"
#include "localization/localization.h"
#include "widgets/text/fonts.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

// The ending's coordinates are in this space; the death record takes its scale from it.
constexpr Vector2 kCanvas{1920, 1080};
constexpr int kSmallestText = 16;

constexpr Color kEndingBackdrop{0.009f, 0.011f, 0.01f};
constexpr Color kIvory{0.92f, 0.87f, 0.74f};
constexpr Color kBronze{0.75f, 0.56f, 0.29f};
constexpr Color kAsh{0.58f, 0.6f, 0.55f};
constexpr Color kHovered{1, 0.91f, 0.67f};
constexpr float kBackdropSeconds = 0.65f;
constexpr float kFadeSeconds = 1.1f;
constexpr float kFiguresDelay = 0.35f;
constexpr float kHeadingRise = 18;

constexpr Color kDeathBackdrop{0.012f, 0.009f, 0.007f};
constexpr Color kBlood{0.78f, 0.17f, 0.105f};
constexpr Color kDeathLabel{0.55f, 0.52f, 0.46f};
constexpr Color kDeathValue{0.88f, 0.82f, 0.7f};
constexpr Color kPromptMouse{1, 0.91f, 0.69f};
constexpr Color kPromptText{0.83f, 0.77f, 0.64f};
constexpr float kPromptRate = 2.5f;

// Writes in one font, at one opacity.
struct Pen {
    std::shared_ptr<Font> font;
    float alpha = 1;

    GuiStyle Style(int size, Color color, TextAnchor alignment) const {
        return {.font = font, .fontSize = size, .alignment = alignment, .textColor = color.WithAlpha(alpha)};
    }

    // The text shrinks until it is no taller than the rectangle.
    void EndingLabel(const Rect& rect, std::string_view text, int size, Color color,
                     TextAnchor alignment = TextAnchor::MiddleCenter) const {
        // The fit starts from `size` and is given 16 as its lower limit.
        GuiStyle style = Style(size, color, alignment);
        style.fontSize = RodedMobileGUI::FitText(style, text, rect.Size(), size, kSmallestText, false);
        RodedGoldCurrency::Label(rect, text, style);
    }

    // The strength is multiplied by the pen's opacity: 0.45 at half opacity gives 0.225, so rules
    // fade together with the text.
    void EndingRule(const Rect& rect, Color color, float strength) const {
        Gui::Fill(rect, color.WithAlpha(strength * alpha));
    }

    // The whole rectangle takes the click, not just the text. While the GUI is disabled the button
    // shows no hover, so it does not look ready before it works. The text is fitted with 6 units
    // spare at each side.
    bool EndingButton(const Rect& rect, std::string_view text, int size, Color color) const {
        const bool hovered = Gui::State().enabled && Gui::Hovered(rect);
        const int fitted = RodedMobileGUI::FitText(Style(size, color, TextAnchor::MiddleCenter), text,
                                                   rect.Inset(6, 0).Size(), size, kSmallestText, true);
        EndingLabel(rect, text, fitted, hovered ? kHovered : color);
        if (hovered) {
            EndingRule({rect.Center().x - 38, rect.MaxY(), 76, 1}, color, 0.7f);
        }
        return Gui::InvisibleButton(rect);
    }
};

void DrawHeading(const ResultPage& page, float alpha) {
    const std::shared_ptr<Font> brandFont = RodedGameIdentity::BrandFont();
    // Falls back to the page's font when there is no brand font.
    Pen{brandFont ? brandFont : page.font, alpha}.EndingLabel({460, 109, 1000, 40}, page.brandLine, 20, kAsh);
    const Pen pen{page.font, alpha};
    // The title rises as it fades in: y is 188 at opacity 0, 179 at one half and 170 at the end.
    pen.EndingLabel({160, 170 + kHeadingRise * (1 - alpha), 1600, 95}, T("ending.title"), 66, kIvory);
    pen.EndingLabel({410, 282, 1100, 50}, T("ending.free"), 26, kBronze);
}

void DrawFigures(const ResultPage& page, const Pen& pen) {
    pen.EndingRule({360, 364, 1200, 1}, kBronze, 0.45f);
    Gui::DrawFitted({395, 391, 395, 257}, page.endingSword, kWhite.WithAlpha(pen.alpha));
    pen.EndingLabel({360, 655, 465, 32}, T("ending.best"), 20, kAsh);
    pen.EndingLabel({325, 696, 535, 74}, page.bestSword, 25, kIvory);
    // Four rows, 69 apart, start at 424, 493, 562 and 631; the last ends at 669, well above the
    // lower rule at 785.
    float y = 424;
    for (const ResultRow& row : page.wonRows) {
        pen.EndingLabel({944, y, 340, 38}, T(row.key), 20, kAsh, TextAnchor::MiddleLeft);
        pen.EndingLabel({1240, y, 307, 38}, row.value, 28, kIvory, TextAnchor::MiddleRight);
        y += 69;
    }
    pen.EndingRule({360, 785, 1200, 1}, kBronze, 0.45f);
}

// Emptiness is tested before the button is called, so an empty entry leaves no invisible area that
// could take a click.
void DrawCredits(const StudioCredits& credits, const Pen& pen) {
    if (!credits.creditLine.empty()) {
        pen.EndingLabel({400, 917, 1120, 35}, credits.creditLine, 26, kIvory);
    }
    if (!credits.socialHandle.empty() && pen.EndingButton({383, 969, 495, 38}, credits.socialHandle, 20, kAsh)) {
        Application::OpenAddress(credits.socialPage);
    }
    if (!credits.contactAddress.empty() && pen.EndingButton({892, 969, 645, 38}, credits.contactAddress, 20, kAsh)) {
        Application::ComposeMail(credits.contactAddress);
    }
}

// The death record hangs from the top of the screen, and its x counts from the middle.
GuiTransform DeathCanvas() {
    // The smaller ratio keeps the canvas within the screen without distortion. On a 2560 by 1080
    // screen the scale is min(1.33, 1) = 1 and x = 0 lies at 1280.
    const Rect screen = Gui::ScreenRect();
    return GuiTransform::Scaled(std::min(screen.width / kCanvas.x, screen.height / kCanvas.y), {screen.width / 2, 0});
}

}  // namespace

ResultChoice DrawContractEnding(const ResultPage& page, float age) {
    const Gui::Scope scope;
    // Filled before the canvas transform is set, because the screen's rectangle is meant in
    // untransformed coordinates.
    Gui::Fill(Gui::ScreenRect(), kEndingBackdrop.WithAlpha(0.96f * Clamp01(age / kBackdropSeconds)));
    Gui::State().transform = GuiTransform::Fitted(kCanvas, Gui::ScreenRect());
    DrawHeading(page, SmoothStep(age / kFadeSeconds));

    // Figures, credits and buttons follow the heading by 0.35 seconds. At age 0.9 they are at (0.9
    // - 0.35) / 1.1 = 0.5 of their fade, and the heading is at 0.82.
    const Pen pen{page.font, SmoothStep((age - kFiguresDelay) / kFadeSeconds)};
    DrawFigures(page, pen);
    DrawCredits(page.credits, pen);
    // The result is held back so that the second button is still drawn in the pass in which the
    // first is clicked.
    const bool goOn = pen.EndingButton({575, 813, 365, 56}, T("ending.continue"), 26, kIvory);
    if (pen.EndingButton({980, 813, 365, 56}, T("ending.return"), 26, kIvory)) {
        return ResultChoice::Finish;
    }
    return goOn ? ResultChoice::Continue : ResultChoice::None;
}

// The backdrop is opaque from the start; `opacity` fades only the text.
void DrawDeathRecord(const ResultPage& page, float opacity) {
    const Gui::Scope scope;
    Gui::Fill(Gui::ScreenRect(), kDeathBackdrop);
    Gui::State().transform = DeathCanvas();
    const Pen pen{page.font, opacity};
    pen.EndingLabel({-kCanvas.x / 2, 230, kCanvas.x, 95}, T("result.died"), 66, kBlood);

    float y = 395;
    // Each call moves `y` on by 55, so the order of the calls is the order on the screen: 395,
    // 450, 505 and so on.
    const auto drawRow = [&](std::string_view key, std::string_view value) {
        pen.EndingLabel({-425, y, 300, 52}, T(key), 23, kDeathLabel, TextAnchor::MiddleLeft);
        pen.EndingLabel({-115, y, 540, 52}, value, 28, kDeathValue, TextAnchor::MiddleRight);
        y += 55;
    };
    // The best sword goes between the first lost row and the rest, so the order of `lostRows`
    // matters here.
    drawRow(page.lostRows.front().key, page.lostRows.front().value);
    drawRow("result.best", page.bestSword);
    for (const ResultRow& row : std::span(page.lostRows).subspan(1)) {
        drawRow(row.key, row.value);
    }
}

// One sine moves mouse and text together by up to 6 units either way, and the mouse's opacity
// between 0.7 and 1. At 2.5 radians a second, a full swing takes about 2.5 seconds.
void DrawContinuePrompt(const ResultPage& page, const std::shared_ptr<Texture>& mouse, float age) {
    const Gui::Scope scope;
    Gui::State().transform = DeathCanvas();
    const float bob = std::sin(kPromptRate * age);
    Gui::DrawTexture({-29, 759 + 6 * bob, 58, 84}, mouse, kPromptMouse.WithAlpha(0.85f + 0.15f * bob));
    Pen{page.font}.EndingLabel({-160, 858 + 6 * bob, 320, 38}, T("result.continue"), 23, kPromptText);
}

}  // namespace Quorvane

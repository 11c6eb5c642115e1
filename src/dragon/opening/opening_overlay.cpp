/*
 * Draws the opening's darkness, notice and dialogue, and takes the pointer's answers while it
 * draws. Draw starts with what is laid out in screen pixels, then hands over to the touch or the
 * desktop branch, each of which sets its own scaling first. Both read the line from the dialogue
 * anew at each call and pass a chosen answer to Choose, so no state of the conversation is kept
 * here.
 */
#include "dragon/opening/opening_overlay.h"

#include <fmt/format.h>

#include "engine/core/strings/utf8.h"
#include "engine/input/screen.h"
#include "localization/localization.h"
#include "widgets/readable_ui.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

constexpr int kDepth = -850;
constexpr Vector2 kCanvas{960, 540};

constexpr Color kPanelColor{0.016f, 0.012f, 0.009f, 0.86f};
constexpr Color kLineColor{0.94f, 0.89f, 0.77f};
constexpr Color kContinueColor{0.7f, 0.64f, 0.52f};
constexpr Color kAnswerColor{0.09f, 0.075f, 0.052f, 0.95f};
constexpr Color kSelectedAnswerColor{0.27f, 0.23f, 0.17f, 0.96f};
constexpr Color kSkipPanelColor{0.025f, 0.02f, 0.014f, 0.9f};
constexpr Color kSkipTextColor{0.96f, 0.92f, 0.82f};
constexpr Color kKeyRimColor{0.88f, 0.83f, 0.7f};
constexpr Color kKeyFaceColor{0.1f, 0.09f, 0.07f};

std::string_view TypedPart(const DragonDialogue& dialogue) {
    return Utf8::Prefix(dialogue.CurrentLine(), dialogue.VisibleCharacters());
}

const std::string& AnswerLabel(bool yes) {
    return RodedLocalization::T(yes ? "common.yes" : "common.no");
}

void DrawDarkness(const OpeningOverlay& overlay) {
    const Rect screen = Gui::ScreenRect();
    if (overlay.black > 0) {
        Gui::Fill(screen, kBlack.WithAlpha(overlay.black));
    }
    // Two lids close from the top and bottom edges. On a screen 1080 high with the eye a quarter
    // open, each covers 405 and a strip of 270 is left; fully open, nothing is drawn.
    if (const float lid = screen.height / 2 * (1 - overlay.eyeOpen); lid > 0) {
        Gui::Fill({0, 0, screen.width, lid}, kBlack);
        Gui::Fill({0, screen.height - lid, screen.width, lid}, kBlack);
    }
}

void DrawAnswer(DragonDialogue& dialogue, bool yes, const Rect& button, GuiStyle style) {
    const bool hovered = Gui::Hovered(button);
    style.fontSize = 19;
    style.alignment = TextAnchor::MiddleCenter;
    // While no answer is selected, the empty optional equals neither yes nor no, so neither button
    // is lit without the pointer.
    Gui::Fill(button, hovered || dialogue.Selected() == yes ? kSelectedAnswerColor : kAnswerColor);
    RodedGoldCurrency::Label(button, AnswerLabel(yes), style);
    if (hovered && Gui::CurrentEvent() == GuiEvent::PointerDown) {
        dialogue.Choose(yes);
        // The press is used up even if Choose refuses it, so that nothing drawn later in this pass
        // reacts to it too.
        Gui::UseEvent();
    }
}

void DrawLine(const OpeningOverlay& overlay, Vector2 canvas) {
    // On a canvas 960 wide the panel takes the full 850 and starts at x = 55; the margin of 32 a
    // side would count only below a width of 914.
    const float width = std::min(canvas.x - 64, 850.0f);
    const Rect panel{(canvas.x - width) / 2, canvas.y - 148, width, 126};
    const GuiStyle style{.font = overlay.font, .fontSize = 23, .textColor = kLineColor};
    Gui::Fill(panel, kPanelColor);
    Gui::Label({panel.x + 24, panel.y + 18, width - 48, 70}, TypedPart(overlay.dialogue), style);
    if (overlay.dialogue.Choosing()) {
        // Yes stands on the left, in line with the keys that select it. The buttons are 20 apart
        // and end 12 above the panel's lower edge.
        DrawAnswer(overlay.dialogue, true, {canvas.x / 2 - 180, panel.y + 80, 170, 34}, style);
        DrawAnswer(overlay.dialogue, false, {canvas.x / 2 + 10, panel.y + 80, 170, 34}, style);
    } else if (overlay.dialogue.Ready()) {
        // The dragon waits for as long as it takes, so a newcomer is told how to go on.
        const GuiStyle hint{
            .font = overlay.font, .fontSize = 16, .alignment = TextAnchor::LowerRight, .textColor = kContinueColor};
        Gui::Label({panel.x + 24, panel.y + 88, width - 48, 26}, RodedLocalization::T("ui.opening_continue"), hint);
    }
}

void DrawSkipHint(const std::shared_ptr<Font>& font, float x) {
    GuiStyle style{.font = font, .fontSize = 20, .alignment = TextAnchor::MiddleLeft, .textColor = kSkipTextColor};
    Gui::Fill({x, 18, 218, 48}, kSkipPanelColor);
    Gui::Label({x + 14, 22, 150, 38}, RodedMobileGUI::Text("Skip tutorial", "跳过教程"), style);

    style.fontSize = 19;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    Gui::Fill({x + 173, 25, 32, 33}, kKeyRimColor);
    // The face is inset by 2 at the top and sides but by 4 at the bottom, which gives the key its
    // thicker lower rim.
    Gui::Fill({x + 175, 27, 28, 27}, kKeyFaceColor);
    Gui::Label({x + 175, 25, 28, 30}, "P", style);
}

void DrawDesktopOverlay(const OpeningOverlay& overlay) {
    // The smaller ratio wins, so the canvas is at least 960 by 540 and the spare room goes to one
    // side. A screen of 1920 by 1200 has scale 2 and a canvas of 960 by 600. Positions are
    // therefore taken from the canvas edges and not from fixed numbers.
    const float scale = std::min(Screen::Size().x / kCanvas.x, Screen::Size().y / kCanvas.y);
    const Vector2 canvas = Screen::Size() / scale;
    Gui::State().transform = GuiTransform::Scaled(scale);
    if (!overlay.dialogue.CurrentLine().empty()) {
        DrawLine(overlay, canvas);
    }
    if (overlay.offersSkip) {
        DrawSkipHint(overlay.font, canvas.x - 240);
    }
}

// A question needs room for its answers. A plain line sits low, between the skip and continue buttons, so that the
// dragon's eye stays in view while it speaks.
struct MobileLineLayout {
    Rect panel;
    Rect text;
};
// The question's text ends at y = 350 and its panel at 422, which leaves room for the answers
// drawn from 360 to 412. Move these together with the button rectangle in DrawMobileLine.
constexpr MobileLineLayout kQuestionLayout{{48, 246, 864, 176}, {72, 262, 816, 88}};
constexpr MobileLineLayout kLineLayout{{196, 372, 568, 124}, {220, 382, 520, 104}};

void DrawMobileLine(DragonDialogue& dialogue, const std::shared_ptr<Font>& font) {
    const MobileLineLayout& layout = dialogue.Choosing() ? kQuestionLayout : kLineLayout;
    if (RodedWoodenGUI::Ready()) {
        RodedWoodenGUI::DrawPanel(layout.panel, false);
    } else {
        Gui::Fill(layout.panel, kPanelColor.WithAlpha(0.92f));
    }
    RodedMobileGUI::Label(layout.text, TypedPart(dialogue), font, 25, TextAnchor::MiddleLeft);
    for (const bool yes : {true, false}) {
        const Rect button{yes ? 195.0f : 495.0f, 360, 270, 52};
        // Choosing is asked again for each button: once yes has been accepted, no is neither drawn
        // nor able to answer in the same pass.
        if (dialogue.Choosing() && RodedMobileGUI::Button(button, AnswerLabel(yes), font, dialogue.Selected() == yes)) {
            dialogue.Choose(yes);
        }
    }
}

void DrawMobileOverlay(const OpeningOverlay& overlay) {
    fmt::memory_buffer context;
    fmt::format_to(std::back_inserter(context), "tutorial/{}/{}", overlay.stage,
                   overlay.dialogue.Choosing() ? "True" : "False");
    // The buffer has no terminating zero, so its size is passed along. The context differs between
    // a plain line and a question within the same stage.
    RodedMobileGUI::SetContext({context.data(), context.size()});
    Gui::State().transform = RodedMobileGUI::Fit();
    if (!overlay.dialogue.CurrentLine().empty()) {
        DrawMobileLine(overlay.dialogue, overlay.font);
    }
}

}  // namespace

void OpeningOverlay::Draw() const {
    const Gui::Scope scope;
    Gui::State().depth = kDepth;
    // Comes first, so that the notice and the dialogue are drawn over the black, and before either
    // branch changes the transform, as the lids are measured in screen pixels.
    DrawDarkness(*this);
    if (!notice.empty()) {
        const Vector2 screen = Screen::Size();
        RodedReadableUI::Prepare(font);
        RodedReadableUI::Caption(screen.x / 2, screen.y * 0.2f, screen.x * 0.74f, notice);
    }
    if (RodedMobileInput::Enabled()) {
        DrawMobileOverlay(*this);
    } else {
        DrawDesktopOverlay(*this);
    }
}

}  // namespace Quorvane

/*
 * Draws both results for touch play, with the sword on the left, the figures on the right and the
 * buttons below. DrawMobileResult sets up backdrop and scale, draws the part common to both, then
 * lets the victory or defeat half add its heading and return the choice. It takes no age, so
 * nothing fades in.
 */
#include "dragon/result/result_page.h"
#include "engine/gui/gui.h"
#include "localization/localization.h"
#include "widgets/touch/mobile_gui.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;
using RodedMobileGUI::Button;
using RodedMobileGUI::Label;

constexpr Color kBackdrop{0.015f, 0.012f, 0.01f, 0.98f};
constexpr Color kBlood{0.86f, 0.29f, 0.18f};

void DrawFigures(const ResultPage& page, bool won) {
    Gui::DrawFitted({85, 130, 290, 175}, page.endingSword);
    Label({55, 310, 350, 32}, T("ending.best"), page.font, 19);
    Label({55, 346, 350, 66}, page.bestSword, page.font, 25);
    // Rows start at 140, 204, 268 and 332; the last ends at 386, clear of the buttons at 442.
    float y = 140;
    for (const ResultRow& row : won ? page.wonRows : page.lostRows) {
        Label({455, y, 260, 54}, T(row.key), page.font, 21, TextAnchor::MiddleLeft);
        Label({710, y, 190, 54}, row.value, page.font, 25, TextAnchor::MiddleRight);
        y += 64;
    }
    if (!page.credits.creditLine.empty()) {
        Label({30, 508, 900, 25}, page.credits.creditLine, page.font, 16);
    }
}

ResultChoice DrawVictory(const ResultPage& page) {
    Label({40, 22, 880, 56}, T("ending.title"), page.font, 36);
    Label({40, 80, 880, 36}, T("ending.free"), page.font, 22);
    // Kept until the second button has been drawn too.
    const bool goOn = Button({100, 442, 360, 62}, T("ending.continue"), page.font);
    if (Button({500, 442, 360, 62}, T("ending.return"), page.font)) {
        return ResultChoice::Finish;
    }
    return goOn ? ResultChoice::Continue : ResultChoice::None;
}

// The button reports Continue although it leads to the title: for a lost run, ResultScreen::Choose
// turns Continue into ReturnToTitle.
ResultChoice DrawDefeat(const ResultPage& page) {
    Label({40, 22, 880, 56}, T("result.died"), page.font, 36, TextAnchor::MiddleCenter, kBlood);
    const bool goOn = Button({280, 442, 400, 62}, RodedMobileGUI::Text("Return to title", "返回标题"), page.font);
    return goOn ? ResultChoice::Continue : ResultChoice::None;
}

}  // namespace

ResultChoice DrawMobileResult(const ResultPage& page, bool won) {
    const Gui::Scope scope;
    RodedMobileGUI::SetContext(won ? "result/won" : "result/lost");
    Gui::Fill(Gui::ScreenRect(), kBackdrop);
    Gui::State().transform = RodedMobileGUI::Fit();
    DrawFigures(page, won);
    return won ? DrawVictory(page) : DrawDefeat(page);
}

}  // namespace Quorvane

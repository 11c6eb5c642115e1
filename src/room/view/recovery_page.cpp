/*
 * Draws a black page with a message and two buttons, and acts on the button pressed. Touch and
 * desktop each have their own layout, but both reduce the press to one Choice, so reloading and
 * quitting are handled in a single place.
 */
#include "room/view/recovery_page.h"

#include "engine/gui/gui.h"
#include "engine/input/application.h"
#include "engine/scene/world.h"
#include "localization/localization.h"
#include "widgets/text/fonts.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

constexpr int kDepth = -9990;

enum class Choice { None, Retry, Quit };

// Retry wins if both buttons report a press in the same pass.
Choice ChoiceOf(bool retry, bool quit) {
    return retry ? Choice::Retry : (quit ? Choice::Quit : Choice::None);
}

Choice DrawForTouch(const std::shared_ptr<Font>& font) {
    RodedMobileGUI::SetContext("recovery");
    Gui::State().transform = RodedMobileGUI::Fit();
    RodedMobileGUI::Label({90, 120, 780, 160}, T("startup.restore_failed"), font, 26);
    // The result is kept so that the second button is drawn whatever the first returns. Both sit
    // evenly about x = 480: 140 to 450 and 510 to 820.
    const bool retry = RodedMobileGUI::Button({140, 330, 310, 68}, T("startup.retry"), font);
    return ChoiceOf(retry, RodedMobileGUI::Button({510, 330, 310, 68}, T("menu2.quit"), font));
}

Choice DrawForDesktop(const std::shared_ptr<Font>& font) {
    Gui::State().transform = GuiTransform::Fitted({900, 600}, Gui::ScreenRect());
    Gui::Label({70, 180, 760, 140}, T("startup.restore_failed"),
               {.font = font, .fontSize = 24, .alignment = TextAnchor::MiddleCenter});
    GuiStyle button = GuiStyle::Button();
    button.font = font;
    button.fontSize = 22;
    const bool retry = Gui::Button({130, 350, 280, 60}, T("startup.retry"), button);
    return ChoiceOf(retry, Gui::Button({490, 350, 280, 60}, T("menu2.quit"), button));
}

}  // namespace

void DrawStartRecovery() {
    const Gui::Scope scope;
    Gui::State().depth = kDepth;
    // The fill comes before either layout sets its transform, so it covers the whole screen and
    // not just the fitted 900 by 600 canvas.
    Gui::Fill(Gui::ScreenRect(), kBlack);
    const std::shared_ptr<Font> font = RodedLocalization::CurrentFont();
    const Choice choice = RodedMobileInput::Enabled() ? DrawForTouch(font) : DrawForDesktop(font);
    if (choice == Choice::Retry) {
        World::Current().ReloadScene();
    } else if (choice == Choice::Quit) {
        Application::Quit();
    }
}

}  // namespace Quorvane

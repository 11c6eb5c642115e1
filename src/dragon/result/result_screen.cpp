/*
 * Opens the result of a finished run, decides when it may be answered and carries out the answer.
 * Show builds `page`, whose presence lets Draw work, and notes the time from which Age drives the
 * fades and the hold. ReadInput and Draw both pass their choice to Choose, which asks TakesInput
 * again before it acts.
 */
#include "dragon/result/result_screen.h"

#include "dragon/dragon_tribute.h"
#include "dragon/opening/tutorial_progress.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "localization/localization.h"
#include "model/progress/achievements.h"
#include "visuals/notices/unlock_presentation.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

constexpr int kDepth = -950;

// So that a press meant for the game does not dismiss the result unread.
constexpr float kVictoryHoldSeconds = 1.6f;
constexpr float kDeathHoldSeconds = 2;

constexpr float kDeathFadeSeconds = 0.5f;
constexpr float kLeavingOpacity = 0.35f;
constexpr float kLeavingSeconds = 0.3f;

void ClearTouches() {
    RodedMobileInput::Clear();
    RodedMobileGUI::Clear();
}

}  // namespace

// Only a won run is recorded as cleared and has its save discarded here. Touches are cleared so
// that one left over from play does not answer the result.
void ResultScreen::Show() {
    Workshop& room = *dragon.room;
    RodedAchievements::Earn(Won() ? RodedAchievements::kClear : RodedAchievements::kFirstDeath, true);
    if (Won()) {
        room.RecordContractClear();
        room.DiscardSavedRun();
    }
    ClearTouches();
    page.emplace(room.Campaign(), room.interfaceFont);
    resultAt = Time::Now();
    returningToTitle = false;
    room.player->SetEnabled(false);
    room.player->ReleaseCursor();
    dragon.SetStage(Won() ? "Victory" : "Dead");
}

void ResultScreen::Hide() {
    page.reset();
    returningToTitle = false;
}

bool ResultScreen::Won() const {
    return dragon.room->Won();
}

float ResultScreen::Age() const {
    return Time::Now() - resultAt;
}

// A win can be answered from 1.6 seconds on, a death from 2. Once the return to the title has
// begun, further presses are refused, so it cannot start twice.
bool ResultScreen::TakesInput() const {
    return Visible() && !dragon.room->Busy() && !returningToTitle && !PlayGates::MenuOpen() &&
           Age() >= (Won() ? kVictoryHoldSeconds : kDeathHoldSeconds);
}

// Only a lost run continues on a click anywhere; on the desktop a win is answered through its
// buttons.
bool ResultScreen::CanContinue() const {
    return TakesInput() && !Won();
}

void ResultScreen::ReadInput() {
    const bool pressed = RodedMobileInput::Enabled() ? RodedMobileInput::Pressed(RodedMobileAction::Continue)
                                                     : CanContinue() && Input::Pressed(MouseButton::Left);
    if (pressed) {
        Choose(ResultChoice::Continue);
    }
}

void ResultScreen::Draw() {
    if (!page) {
        return;
    }
    // The page's words were fixed when it was built, so a change of language needs a new one.
    // `resultAt` is kept, and the fades do not start over.
    if (page->textVersion != RodedLocalization::Version()) {
        page.emplace(dragon.room->Campaign(), dragon.room->interfaceFont);
    }
    Choose(DrawPage());
    if (auto* notices = dragon.room->Owner().GetComponent<RodedUnlockPresentation>(); notices && Won()) {
        notices->DrawEndingOverlay();
    }
}

ResultChoice ResultScreen::DrawPage() {
    const Gui::Scope scope;
    Gui::State().depth = kDepth;
    // Combined with the present value, so that a GUI already disabled by the caller stays
    // disabled.
    Gui::State().enabled &= TakesInput();
    if (RodedMobileInput::Enabled()) {
        return DrawMobileResult(*page, Won());
    }
    if (Won()) {
        return DrawContractEnding(*page, Age());
    }
    // The text is at half opacity after 0.25 seconds and full after 0.5. On leaving it drops at
    // once to 0.35.
    DrawDeathRecord(*page, Clamp01(Age() / kDeathFadeSeconds) * (returningToTitle ? kLeavingOpacity : 1));
    if (CanContinue()) {
        // The prompt appears when the hold ends, so its age counts from there and its swing starts
        // at zero.
        DrawContinuePrompt(*page, dragon.room->MousePromptTexture(), Age() - kDeathHoldSeconds);
    }
    return ResultChoice::None;
}

void ResultScreen::Choose(ResultChoice choice) {
    if (choice == ResultChoice::None || !TakesInput()) {
        return;
    }
    ClearTouches();
    if (choice == ResultChoice::Finish) {
        dragon.room->FinishContract();
    } else if (Won()) {
        dragon.room->ContinueAfterClear();
    } else {
        // The routine runs on the dragon, so Choose returns at once and the record is still drawn
        // while it waits.
        dragon.StartRoutine(ReturnToTitle());
    }
}

// The flag is set before the wait, so that input is blocked and the record dimmed during it. The
// lost run is noted before the scene reloads.
Routine ResultScreen::ReturnToTitle() {
    returningToTitle = true;
    RodedTutorialProgress::Restart();
    co_await Wait(kLeavingSeconds);
    World::Current().ReloadScene();
}

}  // namespace Quorvane

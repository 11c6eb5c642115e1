/*
 * Plays the opening scene as a chain of coroutines kept in `sequence`, which Begin starts and
 * which ends in Finish whether the scene is watched, resumed or skipped. Begin records the view,
 * the player's enabled state and the dragon eye's transform, and Finish, or OnDisable if the scene
 * is cut off, puts them back. The routines move the dragon's View and the room's field of view,
 * and tween `black` and `eyeOpen`, which OnGui hands to the overlay each pass. Update passes input
 * to Skip or to the dialogue.
 */
#include "dragon/opening/opening_tutorial.h"

#include "dragon/body/dragon_eye.h"
#include "dragon/displays/relic_vending.h"
#include "dragon/dragon_tribute.h"
#include "dragon/opening/opening_overlay.h"
#include "dragon/opening/tutorial_progress.h"
#include "engine/audio/source.h"
#include "engine/input/input.h"
#include "model/run/campaign.h"
#include "visuals/board/anvil_display.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Mood = RodedDragonMurmur::Mood;

constexpr std::array kLines{
    DragonLine{"short_intro", "Heat, forge, pay tribute. The rest is up to you.", Mood::Dry},
    DragonLine{"daily_swords", "每天给我足额的剑。", Mood::Dry},
    DragonLine{"freedom_21days", "在我耐心耗尽之前，活够21天，你就自由了。", Mood::Low},
};

// These three stage names are compared with Stage() in Skip and OnGui, so the stage entered and
// the stage tested must be the same text.
constexpr std::string_view kPlayerWake = "PlayerWake";
constexpr std::string_view kTurningToRelics = "Camera/StarterRelics";
constexpr std::string_view kRelicChosen = "StarterRelics/Chosen";

// In the dragon's space.
constexpr Vector3 kDialoguePosition{0, 1.68f, -2};
// The target is 0.24 higher than the viewpoint and 3.65 further along z, so the player looks
// slightly upwards, by about 4 degrees.
constexpr Vector3 kDialogueTarget{0, 1.92f, 1.65f};
constexpr float kDialogueFieldOfView = 60;
constexpr float kStarterViewDistance = 1.65f;

constexpr float kWakeSeconds = 0.55f;
constexpr float kEyeOpenSeconds = 0.4f;
constexpr float kStareSeconds = 0.35f;
constexpr float kResumeFadeSeconds = 0.45f;
constexpr float kFocusSeconds = 0.9f;
constexpr float kPresentSeconds = 1.1f;
constexpr float kChosenSeconds = 0.55f;
constexpr float kRetrySeconds = 1;
constexpr float kReturnSeconds = 0.8f;
constexpr float kSkippedReturnSeconds = 0.35f;
constexpr float kSupplyWaitSeconds = 1;

// Does nothing while there is no living eye, so the routines can call it without a check of their
// own.
void ShowEye(const RodedDragonTribute& dragon, bool shown, float reveal) {
    if (RodedDragonEye* eye = dragon.LivingEye()) {
        dragon.eye->Owner().SetActive(shown);
        eye->SetReveal(reveal);
    }
}

}  // namespace

// A second call while the scene is active is ignored; otherwise `home` would be overwritten with a
// pose from the middle of the scene. A `resume` of 0 or less plays the whole opening.
void RodedOpeningTutorial::Begin(Workshop& owner, int resume) {
    if (active) {
        return;
    }
    room = &owner;
    dragon = FindComponent<RodedDragonTribute>();
    dialogue.Begin(*dragon, GetTransform());
    active = true;
    canSkip = RodedTutorialProgress::CanSkip();
    finishing = selectingRelic = skipAfterChoice = false;
    black = 1;
    eyeOpen = 0;

    // The view and the player's state are read before anything changes them: the routines move
    // this same view, and SetPlayerFree overwrites the enabled flag.
    home = {dragon->View().GetPose(), room->view->fieldOfView};
    playerEnabled = room->player->Enabled();
    SetPlayerFree(false);
    room->ClearLocalizedNotice();
    if (dragon->eye) {
        eyePosition = dragon->eye->LocalPosition();
        eyeScale = dragon->eye->LocalScale();
    }
    furnace.CaptureFurnace(owner);
    furnace.SetFurnace(0);
    sequence = StartRoutine(resume <= 0 ? Opening() : ResumeOpening(resume));
}

// Skip can be pressed during StarterChoice without stopping this routine, so Finish is given the
// flag as it stands after the choice.
Routine RodedOpeningTutorial::Opening() {
    co_await Wake();
    Enter("Approach");
    co_await dragon->ApproachWindow();
    co_await OpenDragonsEye();
    Enter("OpeningStare");
    co_await Wait(kStareSeconds);
    for (const DragonLine& line : kLines) {
        Enter("Line/" + std::string(line.id));
        co_await dialogue.Say(line);
    }
    co_await StarterChoice();
    co_await Finish(skipAfterChoice);
}

Routine RodedOpeningTutorial::Wake() {
    Enter(kPlayerWake);
    const Vector3 eye = dragon->GetTransform().PointToWorld(kDialoguePosition);
    dragon->View().SetPose({eye, Quaternion::LookRotation(dragon->GetTransform().PointToWorld(kDialogueTarget) - eye)});
    room->view->fieldOfView = kDialogueFieldOfView;
    ShowEye(*dragon, false, 0);
    co_await Tween(kWakeSeconds, [&](float t) {
        black = 1 - t;
        eyeOpen = t;
    });
}

// Gives the eye its staring size and place before revealing it; RestoreEnvironment later brings
// back the values Begin kept.
Routine RodedOpeningTutorial::OpenDragonsEye() {
    Enter("EyesOpen");
    if (dragon->eye) {
        dragon->eye->SetLocalScale(RodedDragonEye::StareScale);
        dragon->eye->SetLocalPosition(RodedDragonEye::StareLocalPosition);
    }
    co_await Tween(kEyeOpenSeconds, [&](float t) { ShowEye(*dragon, true, t); });
}

// Phase 1 still has the choice ahead, while phase 2 goes on to Finish. Finish asks for the choice
// as well, so a relic that is still unchosen is not passed over in either case.
Routine RodedOpeningTutorial::ResumeOpening(int phase) {
    furnace.SetFurnace(1);
    eyeOpen = 1;
    ShowEye(*dragon, true, 1);
    co_await Tween(kResumeFadeSeconds, [&](float t) { black = 1 - t; });
    if (phase == kBeforeChoice) {
        co_await StarterChoice();
    }
    co_await Finish(skipAfterChoice);
}

// Returns at once when the relic has been chosen. Finish relies on this, since it calls the
// routine again after Opening or ResumeOpening may already have run it.
Routine RodedOpeningTutorial::StarterChoice() {
    if (room->Campaign().starterRelicState == RodedCampaign::kStarterChosen) {
        co_return;
    }
    dialogue.ClearLine();
    furnace.SetFurnace(1);
    // Skip can stop Wake halfway, with part of the black still up, so the choice starts by
    // clearing the screen.
    black = 0;
    eyeOpen = 1;
    Enter(kTurningToRelics);
    co_await MoveView(StarterView(), kFocusSeconds);
    room->PresentStarterRelics();
    co_await Checkpoint(kBeforeChoice, kPresentSeconds);

    // The player takes over the pose that the scripted view has reached before control is handed
    // back, so that the view does not jump.
    room->player->AdoptViewPose(dragon->View().Position(), dragon->View().Rotation());
    SetPlayerFree(true);
    selectingRelic = true;
    Enter("StarterRelics/Choose");
    // Nothing here hands out the relic; the routine sleeps until the campaign no longer reports
    // the choice as pending.
    co_await WaitUntil([&] { return !room->Campaign().StarterRelicPending(); });

    selectingRelic = false;
    SetPlayerFree(false);
    room->EndStarterRelicPresentation();
    Enter(kRelicChosen);
    co_await Checkpoint(kAfterChoice, kChosenSeconds);
}

// From straight before the shop's slots, on the side where the player stood.
ViewPose RodedOpeningTutorial::StarterView() const {
    // The mean position of the shop's slots: slots at x = 1, 2 and 6 give 1/3 + 2/3 + 2 = 3.
    Vector3 middle;
    for (const Handle<OrnakItemSlot> slot : room->shopSlots) {
        middle += slot->GetTransform().Position() / static_cast<float>(room->shopSlots.size());
    }
    const Vector3 axis = Handle(FindComponent<RodedRelicVending>())->GetTransform().Forward();
    // The distance takes the sign of the dot product, which tells on which side of the slots the
    // player stood. A product of -2.3 gives -1.65, so the eye stays on that side and does not
    // swing round behind the machine.
    Vector3 eye = middle + axis * std::copysign(kStarterViewDistance, Dot(axis, home.eye.position - middle));
    eye.y = home.eye.position.y;
    return {{eye, Quaternion::LookRotation(middle - eye)}, home.fieldOfView};
}

// The scene does not go on until the save succeeds; a failing save is tried again after each
// kRetrySeconds. What is stored is `home`, not the view of the moment, so that a resumed scene can
// still return the player there.
Routine RodedOpeningTutorial::Checkpoint(int phase, float settleSeconds) {
    while (!room->SaveOpeningCheckpoint(phase, home)) {
        co_await WaitReal(kRetrySeconds);
    }
    room->ClearLocalizedNotice();
    co_await Wait(settleSeconds);
}

// The choice comes first, so that even a skipped opening cannot end without it. Only then is
// `finishing` set, after which Skip is refused and no longer offered. The player stays locked
// through the return and the supply wait, until ReleasePlayer.
Routine RodedOpeningTutorial::Finish(bool skipped) {
    skipAfterChoice = skipped;
    co_await StarterChoice();
    finishing = true;
    RestoreEnvironment();
    Enter(skipped ? "SkippedReturn" : "PlayerReturn");
    co_await MoveView(home, skipped ? kSkippedReturnSeconds : kReturnSeconds);
    ReturnHome();
    Enter("SupplyWait");
    co_await Wait(kSupplyWaitSeconds);

    // Only an opening watched to the end is noted in the profile.
    if (!skipped) {
        RodedTutorialProgress::Complete();
    }
    ReleasePlayer();
    room->player->Capture();
    Enter("Complete");
    room->CompleteOpeningTutorial();
}

// Whatever is left of the black lifts on the way.
Routine RodedOpeningTutorial::MoveView(ViewPose to, float seconds) {
    // The start values are copied before the tween. Reading the live view inside it would blend
    // from an already moved pose on each step. With 0.4 of black left, the halfway point shows
    // 0.2.
    const ViewPose from{dragon->View().GetPose(), room->view->fieldOfView};
    const float blackBefore = black;
    co_await Tween(seconds, [&](float t) {
        dragon->View().SetPose(Lerp(from.eye, to.eye, t));
        room->view->fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t);
        black = blackBefore * (1 - t);
    });
}

void RodedOpeningTutorial::Skip() {
    if (!active || !canSkip || finishing || PlayGates::MenuOpen()) {
        return;
    }
    // From the turn towards the relics until the choice is saved, a skip is only remembered.
    // Stopping the routine here would break off the choice, so the flag shortens the way back
    // instead.
    if (selectingRelic || Stage() == kTurningToRelics || Stage() == kRelicChosen) {
        skipAfterChoice = true;
        return;
    }
    // The old routine is stopped before the new one starts, or both would drive the same view. The
    // dragon's approach is stopped by a call of its own.
    StopRoutine(sequence);
    dragon->approach->Stop();
    room->ClearTutorialDeposit();
    sequence = StartRoutine(Finish(true));
}

// Clears touch input at each change of stage, so that a tap made in one stage does not count in
// the next.
void RodedOpeningTutorial::Enter(std::string_view name) {
    RodedMobileInput::Clear();
    SetStage(name);
}

void RodedOpeningTutorial::SetPlayerFree(bool free) const {
    room->player->SetEnabled(free);
    room->player->actionLocked = !free;
    room->player->Capture();
}

void RodedOpeningTutorial::ReturnHome() const {
    room->player->AdoptViewPose(home.eye.position, home.eye.rotation);
    room->view->fieldOfView = home.fieldOfView;
}

// Restores the enabled state found by Begin, which may have been false. Clearing `active` also
// turns a later OnDisable into a no-op.
void RodedOpeningTutorial::ReleasePlayer() {
    active = false;
    room->player->SetEnabled(playerEnabled);
    room->player->actionLocked = false;
}

// Can be called from any stage, so it undoes everything the scene may have started, whether or not
// it got that far. The eye's transform is written after ResetPresentation, so that Begin's values
// are the ones that stand.
void RodedOpeningTutorial::RestoreEnvironment() {
    selectingRelic = false;
    dialogue.Hush();
    room->ClearTutorialDeposit();
    room->EndStarterRelicPresentation();
    if (auto* board = FindComponent<RodedAnvilDisplay>()) {
        board->EndTutorialChargeDemo();
    }
    furnace.Restore();
    dragon->ResetPresentation();
    if (dragon->eye) {
        dragon->eye->SetLocalPosition(eyePosition);
        dragon->eye->SetLocalScale(eyeScale);
    }
}

// A press to skip is not also read by the dialogue in the same frame.
void RodedOpeningTutorial::Update() {
    if (!active || PlayGates::StoreBlocks() || PlayGates::InputTaken()) {
        return;
    }
    if (RodedMobileInput::Enabled() ? RodedMobileInput::Pressed(RodedMobileAction::Skip) : Input::Pressed(Key::P)) {
        Skip();
    } else {
        dialogue.ReadInput();
    }
}

void RodedOpeningTutorial::LateUpdate() {
    if (active && !PlayGates::MenuOpen()) {
        dialogue.ShakeView();
    }
}

// The lids count only in the waking stage. If Skip stops Wake with `eyeOpen` at 0.3, the next
// stage is still drawn with the eyes fully open.
void RodedOpeningTutorial::OnGui() {
    if (!active || PlayGates::StoreBlocks() || PlayGates::MenuOpen()) {
        return;
    }
    // The room shows its own notices only while the player is on foot.
    const OpeningOverlay overlay{.dialogue = dialogue,
                                 .font = room->interfaceFont,
                                 .stage = Stage(),
                                 .notice = selectingRelic ? "" : room->Notice(),
                                 .black = black,
                                 .eyeOpen = Stage() == kPlayerWake ? eyeOpen : 1,
                                 .offersSkip = canSkip && !finishing};
    overlay.Draw();
}

// Covers a scene that is switched off midway: the view returns at once instead of by a tween, and
// nothing is noted as completed.
void RodedOpeningTutorial::OnDisable() {
    if (active && room && dragon) {
        StopRoutine(sequence);
        RestoreEnvironment();
        ReturnHome();
        ReleasePlayer();
    }
}

}  // namespace Quorvane

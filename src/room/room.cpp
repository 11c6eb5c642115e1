/*
 * Takes the room from loading through play to the last save. StartUp prepares the room in steps
 * and then sets gameplayInitialized, which Update, LateUpdate, pausing and quitting check. Update
 * passes each frame to the start screen, the starter choice, or play at or away from the anvil.
 * Sequences started through Run are guarded: an exception leads to EnterRecovery, which locks the
 * player and suspends saving. The busy flag and the player's actionLocked are set together and
 * hold back input during a sequence.
 */
#include "room/room.h"

#include "dragon/dragon_tribute.h"
#include "dragon/judgement/dragon_tail_death.h"
#include "dragon/merchant/ghost_merchant.h"
#include "dragon/opening/opening_tutorial.h"
#include "engine/core/data/type_name.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "interface/menu/language_menu.h"
#include "localization/localization.h"
#include "look/interaction_outline.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"
#include "room/controls.h"
#include "sword/sword.h"
#include "visuals/board/anvil_display.h"
#include "visuals/starter_relic_light.h"
#include "widgets/startup_loading.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

// Four captioned steps, four sounds and the particles.
constexpr int kLoadingUnits = 9;
constexpr float kSetupNoticeSeconds = 20;

// With noise from 0 to 1 the light's factor runs from 0.94 to 0.94 + 0.12 = 1.06.
constexpr float kFlickerFloor = 0.94f;
constexpr float kFlickerDepth = 0.12f;
constexpr float kFlickerRate = 2;
constexpr float kFlickerNoiseRow = 13;
constexpr float kMerchantDimming = 0.5f;

}  // namespace

void OrnakRodedRoom::OnStart() {
    // UpdatePresentation overwrites the light's intensity, so the base is kept here; scaling the
    // current value would compound from frame to frame.
    furnaceIntensity = furnaceLight ? furnaceLight->intensity : 0;
    StartRoutine(StartUp());
}

Routine OrnakRodedRoom::StartUp() {
    co_await WaitUntil([] { return !PlayGates::StoreBlocks(); });
    const Handle loading = &Owner().AddComponent<RodedStartupLoading>();
    loading->Initialize(kLoadingUnits, PlayGates::StoreBlocks);
    // The player is disabled while loading and later gets back the state found here, which need
    // not be enabled.
    const bool playerWasEnabled = player->Enabled();
    player->SetEnabled(false);

    co_await loading->Step("正在推开工坊的大门……", [&] {
        safety.Initialize();
        saver.UseSelectedSlot();
        companions.AddInput(*this);
    });
    co_await loading->Step("正在翻开工坊的账本……", [&] {
        RodedAchievements::Initialize();
        companions.AddInterface(*this);
    });
    // Lives outside the step so that the object can be destroyed once the step has finished.
    Handle<SceneObject> rehearsal;
    co_await loading->Step("正在擦亮铁砧，摆好锻造锤……", [&] {
        companions.AddFeedback(*this);
        rehearsal = PrepareFirstPictures();
    });
    Destroy(rehearsal.Get());
    co_await loading->WarmCommonResources();
    co_await loading->Step("工坊准备好了，开工吧！", [&] {
        player->SetEnabled(playerWasEnabled);
        if (swordTemplate && enhancementBalance) {
            startScreen.Begin();
        } else {
            Notify("Tribute scene setup is required.", kSetupNoticeSeconds);
        }
    });
    loading->Complete();
    // Set last: until then Update and LateUpdate stay idle and quitting saves nothing, so a
    // half-prepared room is not written out.
    gameplayInitialized = true;
    // scripts/bench times the start of the program up to this line.
    Log::Info("The workshop is ready.");
}

// The driver compiles what it draws the first time it draws it, which can hold a picture up for seconds. So all that
// the room holds is drawn once behind the loading screen, and with it what comes in later: the merchant and his goods,
// the starter relics' rays and the outline of what the player looks at. What stands in for those lies in an inactive
// object, which the caller destroys once it is prepared.
Handle<SceneObject> OrnakRodedRoom::PrepareFirstPictures() {
    SceneObject& rehearsal = CreateObject("First sights rehearsal", &GetTransform());
    rehearsal.SetActive(false);
    RodedStarterRelicLight::Rehearse(rehearsal.GetTransform());
    companions.selection->Rehearse(rehearsal.GetTransform());
    Graphics::Prepare(&Owner().GetTransform().Root().Owner());
    if (merchant) {
        merchant->StartRoutine(merchant->PrepareForVisits());
    }
    return &rehearsal;
}

// At most one branch runs, in this order; a tutorial outside the starter choice gets none.
void OrnakRodedRoom::Update() {
    if (!gameplayInitialized || startRecoveryRequired || PlayGates::AnyBlocks()) {
        return;
    }
    if (StartScreenActive()) {
        startScreen.Update();
    } else if (StarterChoiceActive()) {
        UpdateStarterChoice();
    } else if (!TutorialActive()) {
        UpdatePlay();
    }
}

void OrnakRodedRoom::UpdateStarterChoice() {
    targeting.Update();
    const OrnakItemSlot* slot = targeting.ShopSlot();
    if (!slot) {
        // Here only shop slots count; clearing any other target also removes its outline.
        targeting.Clear();
    }
    companions.selection->Select(targeting.OutlineTarget());
    if (slot && !busy && player->Captured() && Pressed(Control::Interact)) {
        shop.Buy(slot->index);
    }
}

void OrnakRodedRoom::UpdatePlay() {
    if (!busy) {
        RodedAchievements::ObserveRun(campaign);
    }
    if (OpenTouchPrompt()) {
        // An opened prompt ends the frame's play, so the same input cannot also strike or
        // interact.
        return;
    }
    if (day.AwaitingRescuedNextDay()) {
        targeting.Clear();
        return;
    }
    // After the run has ended, time still counts while the final judgement lets the player walk.
    if (!campaign.finished || FinalJudgementAllowsMovement()) {
        campaign.Record.seconds += Time::Delta();
    }
    forge.FinishFevers();
    if (player->Captured() && Pressed(Control::Rewind)) {
        rewinds.RewindStrike();
    }
    consumables.UpdateInput();
    if (player->Working()) {
        UpdateAtAnvil();
    } else {
        UpdateAwayFromAnvil();
    }
    UpdatePresentation();
}

bool OrnakRodedRoom::OpenTouchPrompt() {
    return (RodedMobileInput::Pressed(RodedMobileAction::AdPass) && ads.OpenAdPass()) ||
           (RodedMobileInput::Pressed(RodedMobileAction::RewindGift) && rewinds.OpenRewindGift());
}

void OrnakRodedRoom::UpdateAtAnvil() {
    targeting.Clear();
    if (busy) {
        return;
    }
    if (Pressed(Control::Take)) {
        forge.LeaveAnvil(true);
    } else if (Pressed(Control::Secondary)) {
        forge.LeaveAnvil(false);
    } else if (Pressed(Control::Strike) && player->Captured() && !player->CapturedThisFrame()) {
        // The click that captures the cursor must not land as a hammer blow too, hence the
        // CapturedThisFrame test.
        forge.Strike();
    }
}

void OrnakRodedRoom::UpdateAwayFromAnvil() {
    targeting.Update();
    // Handled before the busy and capture tests, so the reward can be claimed while either would
    // hold back other input.
    if (RodedMobileInput::Pressed(RodedMobileAction::AdReward)) {
        ads.ClaimDirectAdReward();
    }
    if (busy || !player->Captured()) {
        return;
    }
    if (Held() && Pressed(Control::Secondary)) {
        carrying.DropHeldSword();
    } else if (Pressed(Control::Interact)) {
        targeting.ActivateFocusedInteraction();
    }
    if (const OrnakItemSlot* slot = targeting.DeskSlot(); slot && Pressed(Control::Cancel)) {
        shop.RemoveShelfRelic(slot->index);
    }
}

void OrnakRodedRoom::UpdatePresentation() {
    if (furnaceLight) {
        const float flicker = kFlickerFloor + kFlickerDepth * PerlinNoise(kFlickerRate * Time::Now(), kFlickerNoiseRow);
        const float presence = merchant ? Clamp01(merchant->Presence()) : 0;
        // With a base of 2, a flicker of 1 and the merchant fully present, this gives 2 * 1 * 0.5
        // = 1.
        furnaceLight->intensity = furnaceIntensity * flicker * (1 - kMerchantDimming * presence);
    }
    if (OrnakSword* sword = OnAnvil()) {
        sword->SetGlow(sword->RodedHeat());
        if (anvilDisplay) {
            anvilDisplay->ShowRuntimeState(*sword, InFever());
        }
    }
    companions.selection->Select(targeting.OutlineTarget());
}

// Only the first two gates hold here: recovery and saving go on behind the menu and the dialogs.
void OrnakRodedRoom::LateUpdate() {
    if (gameplayInitialized && !PlayGates::StoreBlocks()) {
        // Recovery goes first, so a save made in the same frame holds the corrected positions.
        safety.RecoverSpatialState(false);
        saver.LateUpdate();
    }
}

void OrnakRodedRoom::OnApplicationPause(bool paused) {
    if (!paused || !gameplayInitialized || PlayGates::StoreBlocks()) {
        return;
    }
    SaveBeforeLeaving();
    RodedAchievements::Flush();
    // A phone may end a paused program without another word.
    if (RodedMobileInput::Enabled()) {
        RodedMobileInput::Clear();
        FlushDocuments();
        if (!Profile::Current().isEditor) {
            companions.menu->Open();
        }
    }
}

void OrnakRodedRoom::OnQuit() {
    if (gameplayInitialized) {
        SaveBeforeLeaving();
        RodedAchievements::Flush();
        // Flushing comes last so that it also covers what the save before it may have deferred.
        FlushDocuments();
    }
}

void OrnakRodedRoom::FlushDocuments() {
    RodedSaveStore::FlushDeferred();
    RodedCodex::Flush();
    RodedUserSettings::Save();
}

// No run is saved while its swords arrive, and after a won contract the slot is empty until they have. A sequence that
// waits for its save would otherwise be left unsaved, as the room is locked.
bool OrnakRodedRoom::SaveBeforeLeaving() {
    // The order matters: the delivery must be finished before the saver is armed, and only then
    // does Waiting tell which way to save.
    supply.CompleteAtOnce();
    saver.ArmWhenReady();
    return saver.Waiting() ? saver.SaveLockedRun() : SaveRunNow();
}

// Locking tries to queue the checkpoint before busy is set, since a locked room is not saved in
// the usual way; unlocking only requests one. After a failure busy stays true, so Lock(false) does
// not release the room.
void OrnakRodedRoom::Lock(bool locked) {
    saver.RequestCheckpoint();
    if (locked) {
        saver.TryQueueRunCheckpoint();
    }
    busy = locked || startRecoveryRequired;
    player->actionLocked = busy;
}

// The text in `what` is only viewed, not copied, and is read when the sequence fails, so it must
// outlive the routine; a string literal does.
RoutineId OrnakRodedRoom::Run(Routine sequence, std::string_view what) {
    return StartRoutine(Guard(std::move(sequence), what));
}

Routine OrnakRodedRoom::Guard(Routine sequence, std::string_view what) {
    try {
        co_await std::move(sequence);
    } catch (const std::exception& error) {
        Log::Error("Quorvane {} failed: {}; saved run retained. {}", what, TypeName(typeid(error)), error.what());
        EnterRecovery();
    }
}

void OrnakRodedRoom::EnterRecovery() {
    // Routines are stopped and the saver suspended before anything else, so that no half-finished
    // state replaces the saved run. startRecoveryRequired then keeps Update from running and Lock
    // from clearing busy.
    StopAllRoutines();
    saver.Suspend();
    startRecoveryRequired = true;
    busy = true;
    player->actionLocked = true;
    player->SetEnabled(false);
    player->ReleaseCursor();
}

bool OrnakRodedRoom::PlayerAtLeisure() const {
    return Idle() && InPlay() && !IssuingSwords() && !campaign.finished && !PlayGates::InputTaken() &&
           player->Enabled();
}

void OrnakRodedRoom::AdoptCampaign(RodedCampaign run) {
    campaign = std::move(run);
    // Bound after the move, since the pass belongs on the adopted run, not the replaced one.
    campaign.BindAdPass(SaveSlot());
}

void OrnakRodedRoom::BeginOpening(int checkpoint) {
    companions.opening = &Owner().GetOrAddComponent<RodedOpeningTutorial>();
    companions.opening->Begin(*this, checkpoint);
}

void OrnakRodedRoom::CompleteOpeningTutorial() {
    // While a delivery runs or swords are present, a further call does nothing, so the first
    // swords are not issued twice. The flags are cleared directly; Lock(false) would also request
    // a checkpoint.
    if (!TutorialActive() && !IssuingSwords() && Swords().empty()) {
        busy = false;
        player->actionLocked = false;
        supply.IssueSwords(SwordSupply::Input::Locked, 0);
    }
}

bool OrnakRodedRoom::TutorialActive() const {
    return companions.opening && companions.opening->Active();
}

bool OrnakRodedRoom::StarterChoiceActive() const {
    return TutorialActive() && companions.opening->SelectingRelic();
}

bool OrnakRodedRoom::FinalJudgementActive() const {
    return dragon && dragon->TailDeath().Active();
}

bool OrnakRodedRoom::FinalJudgementAllowsMovement() const {
    return dragon && dragon->TailDeath().FreeMovement();
}

void OrnakRodedRoom::PlayCue(OrnakRodedAudio::Cue cue, Vector3 position) const {
    if (sound) {
        sound->PlayCue(cue, position);
    }
}

// Returns false so that a caller can decline and report failure in one return statement.
bool OrnakRodedRoom::Decline(std::string_view key, float seconds) {
    Notify(RodedLocalization::T(key), seconds);
    return false;
}

// Unlike Decline it takes finished text rather than a key, and sounds the denial at the view's
// position.
bool OrnakRodedRoom::Refuse(std::string_view refusal, float seconds) {
    Notify(refusal, seconds);
    PlayCue(OrnakRodedAudio::Cue::ActionDenied, view->GetTransform().Position());
    return false;
}

}  // namespace Quorvane

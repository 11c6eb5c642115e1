#include "room/start_screen.h"

#include "dragon/merchant/ghost_merchant.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interface/menu/language_menu.h"
#include "model/save/save_store.h"
#include "room/controls.h"
#include "room/room.h"
#include "room/save/run_restore.h"
#include "sword/form/sword_evolution.h"
#include "sword/form/sword_metamorphosis.h"
#include "sword/sword.h"
#include "visuals/board/anvil_display.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

constexpr float kBlackSeconds = 0.25f;
constexpr float kFadeInSeconds = 1.2f;
constexpr float kApplauseSeconds = 0.65f;
constexpr float kFadeOutSeconds = 0.65f;
constexpr float kDarkSeconds = 0.15f;
constexpr float kAmbienceGain = 2;
constexpr float kRestoredNoticeSeconds = 7;

// Far below the floor, where a rehearsed sword stands for the frames that it is drawn in.
constexpr Vector3 kOutOfSight{0, -100, 0};

}  // namespace

void StartScreen::Begin() {
    active = true;
    // Only a read tells the store whether the slot is protected, which the start input asks.
    const std::optional<RodedSavedRun> saved = room.saver.ReadRun();
    room.Run(RevealStartScreen());

    room.AdoptCampaign({});
    room.Campaign().BeginRound();
    LayHeatedSword();
    StandAtAnvil();
    ShowMenu(true);
    room.targeting.Clear();
    room.ClearLocalizedNotice();
    RehearseFirstForm();
    if (saved && RunSaver::ValidSave(*saved)) {
        RehearseSavedSwords(*saved);
    }
}

// The title's sword is the first of its kind in the room, and a blow in play may soon turn it into its next form.
void StartScreen::RehearseFirstForm() {
    if (OrnakSword* sword = room.OnAnvil()) {
        Rehearse(*sword);
    }
}

void StartScreen::Rehearse(OrnakSword& sword) {
    Graphics::Prepare(&sword.Owner());
    auto& metamorphosis = sword.Owner().GetOrAddComponent<RodedSwordMetamorphosis>();
    metamorphosis.StartRoutine(metamorphosis.Rehearse(sword.Evolution().Current()));
}

// A run in the slot shows its swords from the first picture of play on, in forms that the room may not have had yet;
// the loading screen has each drawn once, out of sight and out of the stock, and then lets it go.
void StartScreen::RehearseSavedSwords(const RodedSavedRun& saved) {
    for (const RodedSavedSword& record : saved.swords) {
        if (record.broken) {
            continue;
        }
        const SwordLineage lineage{record.visualParent, record.visualBranch, record.worldTree, record.seafood,
                                   record.funerary};
        OrnakSword& sword = room.stock.Make("Saved sword rehearsal", {kOutOfSight, {}}, record.serial, lineage);
        sword.body->SetKinematic(true);
        // As the restore will: the form burns in from the plain one, with its burst.
        record.Apply(sword);
        sword.SyncAppearance();
        Rehearse(sword);
        room.Run(LetGoOncePrepared(&sword), "saved sword rehearsal");
    }
}

Routine StartScreen::LetGoOncePrepared(Handle<OrnakSword> rehearsal) {
    co_await NextFrame();
    co_await WaitUntil([] { return !Graphics::Preparing(); });
    if (rehearsal) {
        DestroyOwner(rehearsal.Get());
    }
}

void StartScreen::LayHeatedSword() {
    OrnakSword& sword = room.stock.Make("Start screen — heated basic sword", room.anvilSocket->GetPose(), 0, {0, 0});
    sword.heated = true;
    room.stock.Add(sword);
    room.forge.PutOnAnvil(sword);
}

void StartScreen::StandAtAnvil() {
    OrnakFirstPerson& player = *room.player;
    startPlayerPose = player.GetTransform().GetPose();
    startCameraFov = room.view->fieldOfView;

    room.forge.SnapToWork();
    room.view->GetTransform().SetLocalPose(
        {player.workEyeOffset + kUp * player.eyeHeight, Quaternion::Euler(player.workLookPitch, 0, 0)});
    room.view->fieldOfView = player.workFieldOfView;
}

void StartScreen::ShowMenu(bool shown) {
    if (room.sound) {
        room.sound->SetStartScreenAmbienceGain(shown ? kAmbienceGain : 1);
    }
    if (room.anvilDisplay) {
        room.anvilDisplay->SetStartScreen(shown);
    }
}

Routine StartScreen::RevealStartScreen() {
    bootRevealing = true;
    fade = 1;
    // The fade is for the player to see, so it waits for the loading screen to go.
    co_await WaitUntil([&] { return room.GameplayInitialized(); });
    co_await WaitReal(kBlackSeconds);
    co_await Tween(kFadeInSeconds, [&](float t) { fade = 1 - t; }, Ease::Smooth, Clock::Real);
    bootRevealing = false;
}

void StartScreen::Update() {
    if (bootRevealing) {
        return;
    }
    if (OrnakSword* sword = room.OnAnvil()) {
        sword->SetGlow(sword->RodedHeat());
    }
    if (succeeded) {
        if (!room.Busy() && !std::exchange(leaving, true)) {
            room.Run(EnterGameFromStartScreen(), "start transition");
        }
    } else if (Pressed(Control::Strike)) {
        if (RodedSaveStore::IsProtected(room.saver.RunDocument())) {
            room.companions.menu->Open();
            room.companions.menu->ShowPage(RodedLanguageMenu::Page::Saves);
        } else {
            room.forge.Strike();
        }
    }
}

Routine StartScreen::EnterGameFromStartScreen() {
    co_await WaitUntil([] { return !PlayGates::StoreBlocks(); });
    co_await Wait(kApplauseSeconds);
    co_await Tween(kFadeOutSeconds, [&](float t) { fade = t; }, Ease::Linear);
    co_await Wait(kDarkSeconds);
    ShowMenu(false);
    ReturnToStartPose();

    // The slot is read only now, because the player may have chosen another while the screen waited.
    std::optional<RodedSavedRun> saved = room.saver.ReadRun();
    const bool fromPrevious = RodedSaveStore::ReadFromPrevious(room.saver.RunDocument());
    active = false;
    room.SetBusy(false);
    room.forge.SetCooldown(0);
    room.day.ResetRun();
    fade = 0;

    if (!saved || !RunSaver::ValidSave(*saved)) {
        room.BeginOpening(0);
        co_return;
    }
    const int openingCheckpoint = saved->openingCheckpoint;
    // The slot's own file was damaged, and the run goes on from an earlier moment than the one the player left.
    if (fromPrevious) {
        room.Decline("save.restored_previous", kRestoredNoticeSeconds);
    }
    co_await RestoreSavedRun(&room, std::move(*saved));
    if (openingCheckpoint > 0) {
        room.BeginOpening(openingCheckpoint);
    }
}

void StartScreen::ReturnToStartPose() {
    OrnakFirstPerson& player = *room.player;
    player.EndWork();
    player.AdoptViewPose(startPlayerPose.position + kUp * player.eyeHeight, startPlayerPose.rotation);
    room.view->fieldOfView = startCameraFov;
}

}  // namespace Quorvane

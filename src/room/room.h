#pragma once

#include "model/rules/enhancement_balance.h"
#include "model/run/campaign.h"
#include "room/companions.h"
#include "room/day/day_flow.h"
#include "room/day/sword_supply.h"
#include "room/day/tribute_table.h"
#include "room/forge/consumables.h"
#include "room/forge/forge.h"
#include "room/forge/rewinds.h"
#include "room/hands/carrying.h"
#include "room/hands/spatial_safety.h"
#include "room/hands/targeting.h"
#include "room/save/run_saver.h"
#include "room/shop/ad_grants.h"
#include "room/shop/shop.h"
#include "room/shop/vending_intake.h"
#include "room/start_screen.h"
#include "room/sword_stock.h"
#include "room/view/displays.h"
#include "room/view/room_gui.h"
#include "room/view/touch_model.h"
#include "sound/audio.h"
#include "workshop/workshop.h"

namespace Engine {
class Template;
}

namespace Quorvane {

class RodedDragonTribute;
class RodedGhostMerchant;
class RodedRelicVending;
class RodedAnvilDisplay;

/// Drives the workshop scene. The rules decide and the room sequences: it starts up behind its gates, turns input into
/// actions, and keeps the frame's order. Each kind of action belongs to one of its collaborators, which own their state
/// and reach each other through the room.
class OrnakRodedRoom final : public Workshop {
public:
    static constexpr float kNoticeSeconds = 3.2f;

    std::shared_ptr<Template> swordTemplate;
    RodedProbabilityModifiers probabilityModifiers;
    Handle<Transform> carrySocket;
    Handle<Transform> workStand;
    Handle<Transform> hammer;
    Handle<Transform> hammerReady;
    Handle<Transform> hammerPark;
    Handle<Transform> issuePoint;
    Handle<Transform> bellButton;

    /// The mouth of the vending machine, facing into it.
    Handle<Transform> intakePoint;
    std::vector<Handle<Transform>> tributeRestSlots;

    /// Shows the sword's value in a scene that has no anvil board.
    Handle<WorldText> valueText;
    Handle<RodedAnvilDisplay> anvilDisplay;
    Handle<RodedDragonTribute> dragon;
    Handle<RodedGhostMerchant> merchant;
    Handle<RodedRelicVending> vending;
    ENGINE_DERIVED_FIELDS(OrnakRodedRoom, Workshop, swordTemplate, probabilityModifiers, carrySocket, workStand, hammer,
                          hammerReady, hammerPark, issuePoint, bellButton, intakePoint, tributeRestSlots, valueText,
                          anvilDisplay, dragon, merchant, vending)

    Companions companions;
    SwordStock stock{*this};
    Targeting targeting{*this};
    Carrying carrying{*this};
    SpatialSafety safety{*this};
    Forge forge{*this};
    Rewinds rewinds{*this};
    Consumables consumables{*this};
    SwordSupply supply{*this};
    TributeTable tribute{*this};
    DayFlow day{*this};
    Shop shop{*this};
    VendingIntake intake{*this};
    AdGrants ads{*this};
    RunSaver saver{*this};
    StartScreen startScreen{*this};
    Displays displays{*this};

    /// The busy lock is a flag, not a counter. Locking first tries to save the run as it stands before the action, and
    /// unlocking has it saved again in the late pass.
    void Lock(bool locked);

    /// Sets the flag alone: the player may still walk, and nothing is saved.
    void SetBusy(bool value) { busy = value; }

    /// Starts one of the room's sequences. If it throws, the room goes to its recovery page and saves no more, so that
    /// it is neither left locked nor saved half-way.
    RoutineId Run(Routine sequence, std::string_view what = "room action");

    /// Nothing timed is running, and the day has not been settled.
    bool Idle() const { return !Busy() && !RunComplete(); }

    /// Ordinary play has begun: neither the start screen nor the opening runs.
    bool InPlay() const { return !StartScreenActive() && !TutorialActive(); }

    /// The player is in charge of their body, and nothing is going on that they should wait for.
    bool PlayerAtLeisure() const;

    /// A new run, or a restored one, takes the place of the old.
    void AdoptCampaign(RodedCampaign run);

    /// Plays the opening from the beginning, or from one of its checkpoints.
    void BeginOpening(int checkpoint);

    void PlayCue(OrnakRodedAudio::Cue cue, Vector3 position) const;

    /// Shows the text of a key as the notice, and returns false for the action that it refuses.
    bool Decline(std::string_view key, float seconds = kNoticeSeconds);

    /// The same for a refusal of the rules, which also sounds.
    bool Refuse(std::string_view refusal, float seconds = kNoticeSeconds);

    bool GameplayInitialized() const override { return gameplayInitialized; }
    bool StartScreenActive() const override { return startScreen.Active(); }
    bool StartRecoveryRequired() const override { return startRecoveryRequired; }
    bool TutorialActive() const override;
    bool StarterChoiceActive() const override;
    bool FinalJudgementActive() const override;
    bool FinalJudgementAllowsMovement() const override;
    bool Busy() const override { return busy; }
    bool IssuingSwords() const override { return supply.Issuing(); }
    bool RunComplete() const override { return day.RunComplete(); }
    bool Won() const override { return day.Won(); }
    bool ShopPresentationReady() const override { return shop.Presented(); }

    RodedCampaign& Campaign() override { return campaign; }
    const RodedCampaign& Campaign() const override { return campaign; }
    double Quota() const override { return tribute.quota; }
    double Delivered() const override { return tribute.delivered; }
    std::span<const Handle<OrnakSword>> Swords() const override { return stock.All(); }
    OrnakSword* OnAnvil() const override { return forge.OnAnvil(); }
    OrnakSword* Held() const override { return carrying.Held(); }
    OrnakRodedInteractable* FocusedStation() const override { return targeting.Station(); }

    TouchViewModel& Touch() override { return touch; }
    void RefreshDisplays() override { displays.Refresh(); }
    void Notify(std::string_view text, float seconds) override { displays.Notify(text, seconds); }
    void ClearLocalizedNotice() override { displays.Notify({}, 0); }
    std::string_view Notice() const override { return displays.Notice(); }
    const std::shared_ptr<Texture>& MousePromptTexture() override { return gui.MousePromptTexture(); }

    int SaveSlot() const override { return saver.Slot(); }
    bool CanSaveRun() const override { return saver.CanSaveRun(); }
    bool SaveRunNow() override { return saver.SaveRunNow(); }
    void SaveRunDeferred() override { saver.QueueRunSave(); }
    bool SaveBeforeLeaving() override;
    bool SaveWaits() const override { return saver.Waiting(); }
    bool DiscardSavedRun() override { return saver.DiscardSavedRun(); }
    bool SelectSaveSlot(int slot) override { return saver.SelectSaveSlot(slot); }

    bool CanOpenAdPass() const override { return ads.CanOpenAdPass(); }
    bool ClaimDirectAdPass() override { return ads.ClaimDirectAdPass(); }

    bool SaveOpeningCheckpoint(int phase, const ViewPose& returnView) override {
        return saver.SaveOpeningCheckpoint(phase, returnView);
    }
    void PresentStarterRelics() override { shop.PresentStarterRelics(); }
    void EndStarterRelicPresentation() override { shop.EndStarterRelicPresentation(); }
    Routine DemonstrateSwordDeposit() override { return intake.DemonstrateSwordDeposit(); }
    void ClearTutorialDeposit() override { intake.ClearTutorialDeposit(); }
    void CompleteOpeningTutorial() override;

    void RecordContractClear() override { day.RecordContractClear(); }
    void ContinueAfterClear() override { day.ContinueAfterClear(); }
    void FinishContract() override { day.FinishContract(); }

    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnGui() override { gui.Draw(); }
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

private:
    Routine StartUp();
    Handle<SceneObject> PrepareFirstPictures();
    Routine Guard(Routine sequence, std::string_view what);
    void EnterRecovery();

    void UpdatePlay();
    void UpdateStarterChoice();
    bool OpenTouchPrompt();
    void UpdateAtAnvil();
    void UpdateAwayFromAnvil();
    void UpdatePresentation();
    void FlushDocuments();

    RodedCampaign campaign;
    RoomGui gui{*this};
    TouchModel touch{*this};

    /// The light flickers about the intensity it was authored with.
    float furnaceIntensity = 0;
    bool gameplayInitialized = false;
    bool startRecoveryRequired = false;
    bool busy = false;
};

}  // namespace Quorvane

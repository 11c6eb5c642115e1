#pragma once

#include <span>

#include "engine/core/math/quaternion.h"
#include "model/rules/strike.h"
#include "sword/workbench.h"

namespace Engine {
class Camera;
class Font;
class Light;
class ParticleSystem;
class Texture;
class WorldText;
}  // namespace Engine

namespace Quorvane {

class OrnakFirstPerson;
class OrnakItemSlot;
class OrnakRodedAudio;
class OrnakRodedInteractable;
class OrnakWeaponRackSlot;
class TouchViewModel;

/// Where the eye was, and how wide it saw.
struct ViewPose {
    Pose eye;
    float fieldOfView = 60;
};

/// The room as everything else sees it: its fixtures, its state and what may be asked of it. `OrnakRodedRoom` is the
/// only one there is. The companions that it adds at start-up are components of the same object, and find each other
/// there.
class Workshop : public Workbench {
public:
    /// Every ticket of the start screen's blow is a success.
    static constexpr RodedChances StartScreenChances{.success = kTicketCount};
    static const std::string& StartLabel();

    Handle<Camera> view;
    Handle<OrnakFirstPerson> player;
    Handle<OrnakRodedAudio> sound;
    Handle<Light> furnaceLight;
    Handle<Transform> furnaceMouth;
    Handle<Transform> furnaceInside;
    Handle<ParticleSystem> strikeSparks;
    Handle<WorldText> ledgerText;
    std::vector<Handle<OrnakItemSlot>> shopSlots;
    std::vector<Handle<OrnakItemSlot>> deskSlots;
    std::vector<Handle<OrnakWeaponRackSlot>> rackSlots;
    std::shared_ptr<RodedEnhancementBalance> enhancementBalance;
    std::shared_ptr<Font> interfaceFont;
    ENGINE_DERIVED_FIELDS(Workshop, Workbench, view, player, sound, furnaceLight, furnaceMouth, furnaceInside,
                          strikeSparks, ledgerText, shopSlots, deskSlots, rackSlots, enhancementBalance, interfaceFont)

    WorkCamera GetWorkCamera() const final;
    void SetWorkCamera(const WorkCamera& camera) final;

    // The phase of play.

    /// No rule runs and nothing is saved until start-up has finished.
    virtual bool GameplayInitialized() const = 0;
    virtual bool StartScreenActive() const = 0;
    virtual bool StartRecoveryRequired() const = 0;
    virtual bool TutorialActive() const = 0;
    virtual bool StarterChoiceActive() const = 0;
    virtual bool FinalJudgementActive() const = 0;
    virtual bool FinalJudgementAllowsMovement() const = 0;

    /// A timed action is running, and the player can start no other.
    virtual bool Busy() const = 0;
    virtual bool IssuingSwords() const = 0;

    /// From a day's settlement until the next day is prepared, and for good once the run has ended.
    virtual bool RunComplete() const = 0;
    virtual bool Won() const = 0;
    virtual bool ShopPresentationReady() const = 0;

    // The run and its swords.

    /// The object stays where it is, but a new or restored run takes its place: keep its `identity` to notice.
    virtual RodedCampaign& Campaign() = 0;
    virtual const RodedCampaign& Campaign() const = 0;
    virtual double Quota() const = 0;
    virtual double Delivered() const = 0;

    virtual std::span<const Handle<OrnakSword>> Swords() const = 0;
    bool InFever() const;
    virtual OrnakRodedInteractable* FocusedStation() const = 0;

    // What is on show.

    virtual TouchViewModel& Touch() = 0;
    virtual void RefreshDisplays() = 0;

    /// Lights up the place of this relic on the desk, if the run owns it.
    void PulseRelic(std::string_view id) const;

    /// Replaces the timed notice. `seconds` is game time.
    virtual void Notify(std::string_view text, float seconds) = 0;
    virtual void ClearLocalizedNotice() = 0;

    /// The notice that is showing now; empty when there is none.
    virtual std::string_view Notice() const = 0;
    virtual const std::shared_ptr<Texture>& MousePromptTexture() = 0;

    // Saving.

    virtual int SaveSlot() const = 0;
    virtual bool CanSaveRun() const = 0;

    /// False only when a write failed: when the run cannot be saved just now, there is nothing to fail.
    virtual bool SaveRunNow() = 0;
    virtual void SaveRunDeferred() = 0;

    /// Saves before the player leaves for the title or the desktop, first finishing what would stand in the way.
    virtual bool SaveBeforeLeaving() = 0;

    /// A sequence holds the room until the run has been saved, and the save keeps failing. The player may go to the
    /// menu meanwhile.
    virtual bool SaveWaits() const = 0;

    /// Empties the slot, even a protected one, and saves no more until another run begins.
    virtual bool DiscardSavedRun() = 0;

    /// Only on the start screen, and never a slot that is protected.
    virtual bool SelectSaveSlot(int slot) = 0;

    // The ad pass.

    virtual bool CanOpenAdPass() const = 0;
    virtual bool ClaimDirectAdPass() = 0;

    // For the opening.

    /// Written at once, though the run cannot otherwise be saved during the opening. A failure shows a notice.
    virtual bool SaveOpeningCheckpoint(int phase, const ViewPose& returnView) = 0;
    virtual void PresentStarterRelics() = 0;
    virtual void EndStarterRelicPresentation() = 0;
    virtual Routine DemonstrateSwordDeposit() = 0;
    virtual void ClearTutorialDeposit() = 0;

    /// Issues the first day's swords, once the opening is no longer active.
    virtual void CompleteOpeningTutorial() = 0;

    // For the endings.

    virtual void RecordContractClear() = 0;
    virtual void ContinueAfterClear() = 0;
    virtual void FinishContract() = 0;
};

}  // namespace Quorvane

/*
 * Takes the room from the day's closing bell to the next morning or the end of the run. EndRound
 * starts BellMotion, which settles the day and may offer a rescue; FinishSettledRound then
 * punishes, pays out and moves on, after a save if the player was rescued. An unfinished run with
 * a dragon prepares its next day inside the shop scene, and otherwise that happens after the
 * payout. PrepareRound is the common reset for each new day, and the room stays locked until the
 * settlement is over.
 */
#include "room/day/day_flow.h"

#include "dragon/dragon_tribute.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/scene/world.h"
#include "interface/reward/reward_ui.h"
#include "interface/wallet/wallet_hud.h"
#include "look/mobile_memory.h"
#include "model/progress/achievements.h"
#include "model/rules/economy.h"
#include "model/save/save_store.h"
#include "model/save/saved_run.h"
#include "platform/ads/ad_rewards.h"
#include "platform/balance_telemetry.h"
#include "room/room.h"
#include "visuals/notices/unlock_presentation.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;

constexpr float kBellTravel = 0.025f;
constexpr float kBellPressSeconds = 0.13f;
constexpr float kSupplyDelay = 0.55f;

constexpr std::string_view kContractsDocument = "contracts";

}  // namespace

bool DayFlow::EndRound() {
    // A day that awaits its rescued next day is already settled, and ringing again would settle it
    // twice.
    if (!room.Idle() || room.IssuingSwords() || room.player->Working() || awaitingRescuedNextDay ||
        PlayGates::RewardDialogBlocks()) {
        return false;
    }
    room.Run(BellMotion());
    return true;
}

Routine DayFlow::BellMotion() {
    room.Lock(true);
    if (room.merchant) {
        room.merchant->Depart();
    }
    room.shop.Close();
    co_await PressBell();
    if (room.dragon) {
        // A copy, so the list given to Collect stays the same while this routine is suspended.
        const std::vector offered(room.tribute.Offered().begin(), room.tribute.Offered().end());
        co_await room.dragon->Collect(offered);
    }

    // The day is settled before any rescue is offered, so the credits it gave have to be carried
    // along either path.
    const int settlementCredits = Settle();
    if (RodedAdRewards::Available() && room.Campaign().CanClaimAdAngerRelief()) {
        // The callback can refer to the local credits because this routine waits here until the
        // dialog is done.
        co_await room.companions.rewardUI->ShowDeathRescue([&] { ClaimDirectAdAngerRelief(settlementCredits); });
    }
    // Set only by a claim that succeeded. Closing the dialog without one leads to the ordinary
    // ending, punishment included.
    if (awaitingRescuedNextDay) {
        PrepareRescuedSettlement();
        co_await AdvanceAfterAdRescue();
    } else {
        co_await FinishSettledRound(settlementCredits, true);
    }
}

Routine DayFlow::PressBell() {
    const Vector3 rest = room.bellButton->LocalPosition();
    room.bellButton->SetLocalPosition(rest - kUp * kBellTravel);
    room.PlayCue(Cue::TributeBell, room.bellButton->Position());
    co_await Wait(kBellPressSeconds);
    // Goes back to the remembered position instead of adding the travel again, so repeated presses
    // cannot make the bell drift.
    room.bellButton->SetLocalPosition(rest);
}

// Returns the sword credits that the settlement gave.
int DayFlow::Settle() {
    RodedCampaign& run = room.Campaign();
    // Values from before the settlement are kept to find what it added: credits going from 3 to 5
    // return 2, and the mourning notice appears only if its tickets rose.
    const int creditsBefore = run.swordCredits;
    const int mourningBefore = run.mourningGreatTickets;
    run.Settle(room.Delivered(), true);

    if (run.mourningGreatTickets > mourningBefore) {
        room.companions.notices->Bonus("mourning", "foundation.run_great", 1);
    }
    if (run.pardonTriggered) {
        room.companions.notices->Bonus("dragonpardon", "notice.pardon");
    }
    if (run.nextTributeCredit > 0) {
        room.companions.notices->Bonus("royalchange", "notice.quota_credit",
                                       RodedEnhancementBalance::Money(run.nextTributeCredit));
    }
    room.companions.telemetry->RecordSettlement();
    return run.swordCredits - creditsBefore;
}

void DayFlow::ClaimDirectAdAngerRelief(int settlementCredits) {
    // The claim changes the campaign, so it is tried only once the ad side allows a grant. If
    // either refuses, nothing else here happens.
    if (!RodedAdRewards::CanGrant() || !room.Campaign().ClaimAdAngerRelief()) {
        return;
    }
    awaitingRescuedNextDay = true;
    // Kept in a member, not just in the routine, so that a save made before the payout can carry
    // the amount.
    rescuedSettlementCredits = settlementCredits;
    room.ads.StartRepeatGuard();
    room.rewinds.ForgetStrike();
    room.RefreshDisplays();
    room.Notify(MobileText("已消除 1 个印记，恢复 1 颗爱心", "1 mark removed; 1 heart restored"),
                OrnakRodedRoom::kNoticeSeconds);
    room.PlayCue(Cue::IncenseFade, room.player->GetTransform().Position());
    RodedMobileInput::Clear();
}

void DayFlow::PrepareRescuedSettlement() {
    room.targeting.Clear();
    ReturnControl();
    // ReturnControl has just enabled and captured the player, so the lock is set after it to hold
    // the room until the next day is ready.
    room.Lock(true);
    room.RefreshDisplays();
}

// The flag and the amount belong together: the flag says that a settled day is still waiting to go
// on, the amount what it still has to pay.
void DayFlow::CaptureRescue(RodedSavedRun& saved) const {
    saved.awaitingRescuedNextDay = awaitingRescuedNextDay;
    saved.rescuedSettlementCredits = rescuedSettlementCredits;
}

void DayFlow::RestoreRescue(const RodedSavedRun& saved) {
    awaitingRescuedNextDay = saved.awaitingRescuedNextDay;
    rescuedSettlementCredits = saved.rescuedSettlementCredits;
}

Routine DayFlow::AdvanceAfterAdRescue() {
    RodedCampaign& run = room.Campaign();
    // Goes on only from a day that is settled, rescued and not yet finished, so a repeated call
    // does nothing.
    if (!awaitingRescuedNextDay || !run.settled || run.finished) {
        co_return;
    }
    room.Lock(true);
    // Saved while the flag and the credits are still set, so a run loaded from this save still
    // knows that it is owed its payout and its next day.
    co_await room.saver.SaveWhileLocked();
    awaitingRescuedNextDay = false;
    // A rescue on the last day counts as clearing the contract. With a deadline of 8, round 8 ends
    // the run as won while round 7 just goes on; an endless run always goes on.
    if (run.round >= run.ContractDeadline() && !run.endless) {
        run.finished = run.won = run.contractCleared = true;
    }
    // Taking the credits out of the member leaves 0 behind, so they cannot be paid again from
    // there. A rescued day is not punished.
    co_await FinishSettledRound(std::exchange(rescuedSettlementCredits, 0), false);
}

Routine DayFlow::FinishSettledRound(int settlementCredits, bool playPunishment) {
    RodedCampaign& run = room.Campaign();
    // `won` is also false on an ordinary day in mid-run, so a loss needs both tests.
    const bool lost = run.finished && !run.won;
    RodedAchievements::ObserveRun(run);
    // The save is discarded before the punishment plays, not after it.
    if (lost) {
        room.DiscardSavedRun();
    }
    runComplete = true;
    won = run.won;
    room.RefreshDisplays();
    // Covers a lost run, punished with the fatal anger, and a day in an unfinished run, punished
    // by its missed tributes.
    if (playPunishment && !won && room.dragon) {
        co_await room.dragon->Punish(lost ? RodedCampaign::kFatalAnger : run.missedTributes);
    }
    // From here the shop scene pays out and starts the next day. The code below is for a finished
    // run or a room without a dragon.
    if (room.dragon && !run.finished) {
        co_await HandOverToShop(settlementCredits);
        co_return;
    }

    if (lost) {
        // A lost run has its settlement credited at once, without the wallet's payout routine.
        run.CreditAllSettlement();
    } else {
        co_await PayOut(settlementCredits);
    }
    if (room.dragon) {
        room.dragon->ReleaseView(run.finished);
    }
    room.Lock(false);
    room.RefreshDisplays();
    // Comes after the credits are in, as NextRound can refuse. A refusal here leads to the result,
    // where there is a dragon to show it.
    if (run.NextRound()) {
        PrepareRound();
        BeginMorning();
    } else if (room.dragon) {
        room.dragon->ShowResult();
    }
}

// Not a coroutine itself: it passes on the wallet's routine for the caller to await or hand over.
Routine DayFlow::PayOut(int settlementCredits) {
    return room.companions.wallet->PaySettlement(settlementCredits);
}

Routine DayFlow::HandOverToShop(int settlementCredits) {
    // The shop scene gets both the payout and the step that reveals the next day, and must finish
    // the first before it calls the second, or RevealNextDay throws.
    co_await room.dragon->ShowShop([this] { RevealNextDay(); }, PayOut(settlementCredits));
    co_await RodedMobileAssetMemory::TrimBetweenDays(room.Campaign().round);
    room.dragon->ReleaseView(false);
    // The room opens only after the memory trim, and the new swords are issued once it is open.
    room.Lock(false);
    room.supply.IssueSwords(SwordSupply::Input::Free, kSupplyDelay);
    room.RefreshDisplays();
}

// Called from within the shop scene. It advances the campaign first, because PrepareRound and the
// shop then work for the new round.
void DayFlow::RevealNextDay() {
    if (!room.Campaign().NextRound()) {
        throw std::logic_error("Settlement payout must finish before next round");
    }
    PrepareRound();
    room.shop.PresentShop();
}

void DayFlow::PrepareRound() {
    // A rescue flag left standing would make EndRound refuse the new day's bell.
    awaitingRescuedNextDay = runComplete = won = false;
    rescuedSettlementCredits = 0;
    room.rewinds.ForgetStrike();
    room.companions.ClearStrikeFeedback(room);
    room.shop.Close();
    // A sword that StoredSwords leaves out does not pass into the new day.
    room.stock.KeepOnly(StoredSwords());
    room.tribute.BeginDay();
    room.forge.hammer.SnapToPark();
    room.RefreshDisplays();
}

// For days that start without the shop scene; HandOverToShop issues its own swords, with free
// input.
void DayFlow::BeginMorning() {
    room.player->EndWork();
    room.player->actionLocked = false;
    room.supply.IssueSwords(SwordSupply::Input::Locked, kSupplyDelay);
    room.Run(room.shop.RevealShop());
}

// Whatever the player has in hand, on the anvil, on the rack or on the floor is still theirs in the morning.
std::vector<Handle<OrnakSword>> DayFlow::StoredSwords() const {
    // An empty hand, anvil or rack slot adds a null here. Nulls and broken swords from all the
    // sources are removed together at the end.
    std::vector<Handle<OrnakSword>> stored{room.Held(), room.OnAnvil()};
    for (const Handle<OrnakWeaponRackSlot> slot : room.rackSlots) {
        stored.push_back(slot ? slot->sword : nullptr);
    }
    std::ranges::copy_if(room.Swords(), std::back_inserter(stored),
                         [](Handle<OrnakSword> sword) { return sword && sword->place == OrnakSword::Place::Floor; });
    std::erase_if(stored, [](Handle<OrnakSword> sword) { return !sword || sword->broken; });
    return stored;
}

void DayFlow::ReturnControl() {
    if (room.dragon) {
        room.dragon->ResetPresentation();
    }
    room.player->SetEnabled(true);
    room.player->Capture();
}

// Starts a fresh run in the same room: presentation and visitors are reset first, then the
// campaign is replaced, and only then is the first day prepared.
void DayFlow::ResetRun() {
    if (room.dragon) {
        room.dragon->ResetRunPresentation();
    }
    if (room.merchant) {
        room.merchant->ResetVisit();
    }
    room.saver.BeginRun();
    RodedCampaign run;
    run.adPassRunId = Random::UniqueId();
    room.AdoptCampaign(std::move(run));
    // Begun after the adoption, so it is the room's own campaign that starts its round and not the
    // local one, which has been moved from.
    room.Campaign().BeginRound();
    room.companions.wallet->ResetDisplay();
    room.companions.notices->Clear();

    // All that can be there is the start screen's sword, which the morning would otherwise keep.
    room.forge.ClearAnvil();
    PrepareRound();
    // The same steps as BeginMorning, except that no swords are issued.
    room.player->EndWork();
    room.player->actionLocked = false;
    room.Run(room.shop.RevealShop());
}

void DayFlow::RecordContractClear() {
    RodedCampaign& run = room.Campaign();
    if (!run.contractCleared || run.clearRecorded) {
        return;
    }
    auto history = RodedSaveStore::Read<RodedContractHistory>(kContractsDocument).value_or(RodedContractHistory{});
    history.clears = RodedEconomy::Increment(history.clears);
    history.bestRound = std::max(history.bestRound, run.round);
    history.bestValue = std::max(history.bestValue, room.Delivered());
    // Marked as recorded only if the write succeeds. A failed write is tried again at the next
    // call, and a successful one is never counted twice.
    run.clearRecorded = RodedSaveStore::Write(kContractsDocument, history);
}

void DayFlow::ContinueAfterClear() {
    RodedCampaign& run = room.Campaign();
    // Only a run that ended by clearing its contract can go on, and not while the room is busy.
    if (room.Busy() || !run.finished || !run.contractCleared) {
        return;
    }
    // Recorded while the round and the delivered value are still those of the clear; the steps
    // below move the run on.
    RecordContractClear();
    if (run.ContinueContract()) {
        room.saver.Arm();
        ReturnControl();
        PrepareRound();
        BeginMorning();
    }
}

void DayFlow::FinishContract() {
    if (room.Campaign().contractCleared) {
        // The clear goes into the history before the run's save is discarded and the scene
        // reloaded, since the campaign that holds it is given up here.
        RecordContractClear();
        room.DiscardSavedRun();
        World::Current().ReloadScene();
    }
}

}  // namespace Quorvane

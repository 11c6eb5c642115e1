/*
 * Keeps the state from before the latest blow and restores it through one shared motion. A rewind
 * charge, the novice offer and the ad gift each check their own conditions and settle their cost
 * before they start that motion, which uses the memory up. For saving, the memory is turned into
 * plain figures and an index into the room's swords.
 */
#include "room/forge/rewinds.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "interface/reward/reward_ui.h"
#include "model/rules/protection.h"
#include "platform/ads/ad_rewards.h"
#include "platform/balance_telemetry.h"
#include "room/forge/rewind_show.h"
#include "room/forge/twins.h"
#include "room/room.h"
#include "visuals/feedback/reward_presentation.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;

constexpr float kCooldownSeconds = 0.15f;
constexpr float kCameraKick = 0.3f;

}  // namespace

void Rewinds::RememberStrike(OrnakSword& sword) {
    const RodedCampaign& run = room.Campaign();
    // Asked with the grade before the blow, since the sword has not been struck yet.
    const bool giftPossible = RodedAdRewards::Available() && run.CanOfferTapRewindGift(sword.grade);
    // Cleared even when nothing new is kept; otherwise a later rewind could undo an older blow
    // than the last.
    memory.reset();
    if (run.rewindCharges > 0 || giftPossible || RodedNoviceProtection::CanOffer(sword, run)) {
        memory = Memory{&sword, {sword.Capture(), run}, room.tribute.delivered, room.tribute.ordersLeft};
    }
}

// The handle is tested as well as the memory, because the sword may be gone while its memory
// remains.
bool Rewinds::CanRestore() const {
    return memory && memory->sword && memory->blow.CanRestore(room.Campaign());
}

bool Rewinds::CanRewind() const {
    // A sword on the anvil must be the remembered one. With an empty anvil the remembered sword
    // must be broken, so a whole sword that was carried away cannot be rewound.
    return room.Idle() && room.player->Working() && room.Campaign().rewindCharges > 0 && CanRestore() &&
           (room.OnAnvil() ? memory->sword == room.OnAnvil() : memory->sword->broken);
}

bool Rewinds::RewindStrike() {
    // A refused rewind sounds the denial only when the room is not busy; during a running motion
    // it is silent.
    if (!CanRewind()) {
        if (!room.Busy()) {
            room.PlayCue(Cue::ActionDenied, room.view->GetTransform().Position());
        }
        return false;
    }
    // The lock's checkpoint comes first, so that quitting half-way loses neither the charge nor the memory.
    room.Lock(true);
    --room.Campaign().rewindCharges;
    room.companions.telemetry->Used();
    room.Run(RewindMotion());
    return true;
}

Routine Rewinds::RewindMotion() {
    // Moves the memory out at once, so one blow cannot be undone twice. `value()` throws on an
    // empty memory, so callers must have checked CanRestore first.
    const Memory undone = std::exchange(memory, std::nullopt).value();
    const Handle<OrnakSword> sword = undone.sword;
    room.Lock(true);
    room.companions.ClearStrikeFeedback(room);
    // Must precede Restore, because the link to the twin is read from the sword's present effects.
    UndoSwordDuplicate(room, *sword);
    room.tribute.Unwind(*sword, undone.delivered, undone.ordersLeft);
    sword->RemoveScrap();
    sword->Owner().SetActive(false);

    room.PlayCue(Consumables::CueOf("rewind").value_or(Cue::WardArm), room.anvilSocket->Position());
    co_await ShowRewind(room.anvilSocket, room.view->GetTransform().Rotation(), sword);

    // Restored after the show, which reads `broken` to decide whether pieces fly. The appearance
    // is rebuilt last, from the restored state.
    undone.blow.Restore(*sword, room.Campaign(), Time::Now());
    room.stock.ApplyPassHeatToSword(*sword);
    room.forge.PutOnAnvil(*sword);
    sword->Owner().SetActive(true);
    sword->RebuildAppearance();

    room.forge.SetCooldown(kCooldownSeconds);
    room.player->RewardKick(kCameraKick);
    room.Lock(false);
    room.RefreshDisplays();
    // The restored state may lie within a fever, whose presentation then has to start again.
    if (room.InFever()) {
        room.companions.rewards->FeverStarted();
    }
}

bool Rewinds::NoviceOfferPending() const {
    return CanRestore() && memory->sword->broken && memory->sword->noviceRewindPending &&
           RodedNoviceProtection::CanOffer(*memory->sword, room.Campaign());
}

Routine Rewinds::OfferNoviceRewind() {
    if (!NoviceOfferPending()) {
        co_return;
    }
    // The run is saved before the player is asked, while the offer is still open.
    co_await room.saver.SaveWhileLocked();
    bool accepted = false;
    co_await room.companions.rewardUI->ShowNoviceRewind([&] { accepted = true; });
    // Checked again because the save and the dialogue both took time. The lambda may write to the
    // local flag since this routine waits for the dialogue.
    if (accepted && NoviceOfferPending()) {
        memory->sword->noviceRewindUsed = true;
        co_await RewindMotion();
    }
}

Routine Rewinds::OfferTapRewindGift() {
    if (!room.Campaign().TapRewindGiftPending() || !CanRestore()) {
        co_return;
    }
    co_await room.saver.SaveWhileLocked();
    bool accepted = false;
    co_await room.companions.rewardUI->ShowRewindOffer([&] { accepted = true; });
    // The claim stands last, so the gift is not taken unless the player accepted and the broken
    // sword can be restored.
    if (accepted && CanRestore() && memory->sword->broken && room.Campaign().ClaimTapRewindGift()) {
        // The gift is used on the spot, so a charge is taken off here, as RewindStrike does.
        --room.Campaign().rewindCharges;
        co_await RewindMotion();
        room.Notify(MobileText("已回溯，恢复碎剑前的强化等级和属性",
                               "Rewound to the enhancement level and attributes before the break"),
                    OrnakRodedRoom::kNoticeSeconds);
    }
}

bool Rewinds::RewindGiftVisible() const {
    const RodedCampaign& run = room.Campaign();
    return RodedAdRewards::Available() && room.GameplayInitialized() && run.TapRewindGiftPending() && room.InPlay() &&
           !run.finished && !room.RunComplete();
}

bool Rewinds::CanOpenRewindGift() const {
    return RewindGiftVisible() && room.PlayerAtLeisure() && !room.player->actionLocked && !PlayGates::AnyBlocks() &&
           !room.day.AwaitingRescuedNextDay();
}

bool Rewinds::OpenRewindGift() {
    if (!CanOpenRewindGift()) {
        return false;
    }
    room.companions.rewardUI->ShowRewindGift([this] { ClaimRewindGift(); });
    return true;
}

void Rewinds::ClaimRewindGift() {
    // Tested anew when the reward arrives. The claim is not attempted while ads cannot grant,
    // which leaves the gift pending.
    if (RodedAdRewards::CanGrant() && room.Campaign().ClaimTapRewindGift()) {
        room.Notify(MobileText("已获得悔恨的发条，可使用一次回溯", "Rewind item received: one rewind available"),
                    OrnakRodedRoom::kNoticeSeconds);
        room.RefreshDisplays();
        room.SaveRunNow();
    }
}

std::optional<RodedSavedMemory> Rewinds::Export() const {
    const std::span<const Handle<OrnakSword>> swords = room.Swords();
    // One comparison with the end covers three cases: no memory, a sword that is gone, and a sword
    // not in the room's list.
    const auto place = memory && memory->sword ? std::ranges::find(swords, memory->sword) : swords.end();
    if (place == swords.end()) {
        return std::nullopt;
    }
    RodedSavedMemory saved;
    saved.swordIndex = static_cast<int>(place - swords.begin());
    saved.before = memory->blow.ExportBefore(memory->sword.Get());
    saved.insured = memory->blow.Insured();
    saved.grudge = memory->blow.Grudge();
    saved.delivered = memory->delivered;
    saved.orders = memory->ordersLeft;
    return saved;
}

void Rewinds::Import(const RodedSavedMemory& saved, OrnakSword& sword) {
    // A saved memory that cannot be read leaves the present one untouched.
    if (std::optional<RodedStrikeMemory> blow = RodedStrikeMemory::Import(saved)) {
        memory = Memory{&sword, std::move(*blow), saved.delivered, saved.orders};
    }
}

}  // namespace Quorvane

/*
 * Grants what an ad can earn: the pass directly, or a shop relic through a dialog whose callback
 * makes the purchase. Each claim repeats the conditions of its offer and starts a short guard that
 * both kinds share, so a second claim right after the first is refused. A relic claim carries the
 * offer's identity into the callback, because the shop may change while the dialog is open.
 */
#include "room/shop/ad_grants.h"

#include "engine/core/time.h"
#include "interface/reward/reward_ui.h"
#include "platform/ads/ad_rewards.h"
#include "room/room.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

constexpr float kRepeatGuardSeconds = 0.4f;

}  // namespace

void AdGrants::StartRepeatGuard() {
    // Unscaled time lets the guard run out even while game time stands still: a claim at 10.0 s
    // blocks others until 10.4 s.
    nextDirectAdReward = Time::UnscaledNow() + kRepeatGuardSeconds;
}

bool AdGrants::CanOpenAdPass() const {
    return RodedAdRewards::Available() && room.GameplayInitialized() && !PlayGates::StoreBlocks() &&
           room.PlayerAtLeisure() && !room.Campaign().settled;
}

bool AdGrants::OpenAdPass() {
    if (!CanOpenAdPass()) {
        return false;
    }
    room.companions.rewardUI->ShowPass();
    return true;
}

bool AdGrants::ClaimDirectAdPass() {
    RodedCampaign& run = room.Campaign();
    if (!RodedAdRewards::CanGrant() || !CanOpenAdPass() || run.HasAdPass() ||
        Time::UnscaledNow() < nextDirectAdReward) {
        return false;
    }
    // Started before the unlock is tried, so a retry after a failed save also has to wait out the
    // guard.
    StartRepeatGuard();
    if (!run.TryUnlockAdPass()) {
        room.Notify("通行证保存失败，请重试", OrnakRodedRoom::kNoticeSeconds);
        return false;
    }
    room.rewinds.ForgetStrike();
    for (const Handle<OrnakSword> sword : room.Swords()) {
        if (sword) {
            room.stock.ApplyPassHeatToSword(*sword);
        }
    }
    room.RefreshDisplays();
    return true;
}

bool AdGrants::RelicOfferVisible() const {
    const OrnakItemSlot* slot = room.targeting.ShopSlot();
    return slot && CanOpenAdPass() && !PlayGates::RewardDialogBlocks() && !room.player->actionLocked &&
           !room.player->Working() && room.shop.Presented() && room.Campaign().CanClaimAdPurchase(slot->index);
}

// The offer stays visible during the guard, and only the claim is held back.
bool AdGrants::RelicOfferAvailable() const {
    return RelicOfferVisible() && Time::UnscaledNow() >= nextDirectAdReward;
}

bool AdGrants::ClaimDirectAdReward() {
    if (!RelicOfferAvailable()) {
        return false;
    }
    StartRepeatGuard();
    const int index = room.targeting.ShopSlot()->index;
    const Identity offer = room.Campaign().offers.at(index).identity;
    room.companions.rewardUI->ShowRelic([this, index, offer] { GrantAdRelic(index, offer); });
    return true;
}

void AdGrants::GrantAdRelic(int index, Identity offer) {
    const RodedCampaign& run = room.Campaign();
    // An offer that was replaced or can no longer be claimed since the dialog opened is dropped
    // without a notice or a save.
    if (!run.CanClaimAdPurchase(index) || run.offers.at(index).identity != offer || !room.shop.Buy(index, true)) {
        return;
    }
    room.Notify(MobileText("已领取遗物", "Relic granted"), OrnakRodedRoom::kNoticeSeconds);
    RodedMobileInput::Clear();
    room.SaveRunNow();
}

}  // namespace Quorvane

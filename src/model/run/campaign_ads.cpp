/*
 * Connects the run to its ad pass and keeps the two gifts that can be given once a run. Pass
 * questions go to the bound store and answer no while none is bound. The gifts rest on flags in
 * the run itself, so they work without a store.
 */
#include "model/run/campaign.h"
#include "model/save/ad_pass_store.h"

namespace Quorvane {
namespace {

constexpr float kPassFeverSpeed = 1.2f;
constexpr int kLeastGiftGrade = 10;

}  // namespace

void RodedCampaign::BindAdPass(int slot) {
    // A run with no id of its own takes one made from its slot and keeps it for later bindings.
    if (adPassRunId.empty()) {
        adPassRunId = RodedAdPassStore::LegacyRunId(slot);
    }
    adPass = std::make_shared<RodedAdPassStore>(slot, adPassRunId);
}

bool RodedCampaign::HasAdPass() const {
    return adPass && adPass->HasPass();
}

bool RodedCampaign::TryUnlockAdPass() {
    return adPass && adPass->TryUnlock();
}

std::string RodedCampaign::AdPassError() const {
    return adPass ? adPass->LastError() : "";
}

bool RodedCampaign::AdPassStateReadable() const {
    // No store counts as readable, unlike the other questions here, because there is no state that
    // failed to load.
    return !adPass || adPass->Ready();
}

bool RodedCampaign::PassFreeRerollAvailable() const {
    return adPass && adPass->FreeRerollAvailable();
}

bool RodedCampaign::ConsumePassReroll() {
    return adPass && adPass->TryConsumeFreeReroll();
}

float RodedCampaign::FeverSpeedMultiplier() const {
    return HasAdPass() ? kPassFeverSpeed : 1;
}

bool RodedCampaign::CanOfferTapRewindGift(int gradeBefore) const {
    return !tapRewindGiftOffered && gradeBefore >= kLeastGiftGrade && missedTributes == kFatalAnger - 1 && DayOpen();
}

bool RodedCampaign::TryOfferTapRewindGift(int gradeBefore) {
    if (!CanOfferTapRewindGift(gradeBefore)) {
        return false;
    }
    tapRewindGiftOffered = true;
    return true;
}

bool RodedCampaign::ClaimTapRewindGift() {
    if (!TapRewindGiftPending()) {
        return false;
    }
    tapRewindGiftClaimed = true;
    // The claimed flag is set as well, so one offer yields one rewind.
    AddUses("rewind", 1);
    return true;
}

bool RodedCampaign::CanClaimAdAngerRelief() const {
    return !tapDeathRescueUsed && settled && finished && !won && missedTributes >= kFatalAnger;
}

bool RodedCampaign::ClaimAdAngerRelief() {
    if (!CanClaimAdAngerRelief()) {
        return false;
    }
    tapDeathRescueUsed = true;
    // `settled` stays true, so the run goes on through `NextRound` once its payout is credited.
    finished = contractCleared = false;
    --missedTributes;
    return true;
}

}  // namespace Quorvane

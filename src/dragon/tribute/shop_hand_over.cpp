/*
 * Shows the shop while the payout runs beside it. ShowShop moves the view to the slots, and
 * RevealDuringShop waits for the payout, calls reveal and reports through a shared RevealOutcome;
 * ShowShop goes on only when that is marked as over. Then the merchant arrives or the view glides
 * back, if it was moved at all. In a room without slots there is no camera work, just the payout
 * and then the reveal.
 */
#include "dragon/dragon_tribute.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"
#include "workshop/item_slot.h"

namespace Quorvane {
namespace {

constexpr float kShopDistance = 1.85f;
constexpr float kEyeAboveSlots = 0.15f;
constexpr float kAimBelowSlots = 0.08f;
constexpr float kFocusSeconds = 0.7f;
constexpr float kLingerSeconds = 1.85f;
constexpr float kReturnSeconds = 0.65f;
constexpr float kEarliestReveal = 1.35f;

constexpr std::string_view kShopFocus = "ShopFocus";

struct RevealOutcome {
    bool over = false;
    std::exception_ptr failure;
};

// Nothing in a room without shop slots.
std::optional<Pose> ShopView(const Workshop& room) {
    Vector3 sum;
    Vector3 intoWall;
    float count = 0;
    for (const Handle<OrnakItemSlot> slot : room.shopSlots) {
        if (slot) {
            sum += slot->GetTransform().Position();
            // The last slot's direction stands for all, so the slots are taken to face the same
            // way.
            intoWall = slot->GetTransform().Forward();
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    const Vector3 middle = sum / count;
    const Vector3 eye = middle - kShopDistance * intoWall + kEyeAboveSlots * kUp;
    return Pose{eye, Quaternion::LookRotation(middle - kAimBelowSlots * kUp - eye)};
}

bool MerchantComesNext(const RodedCampaign& run) {
    return !run.finished &&
           RodedCampaign::IsMerchantRound(run.settled ? RodedEconomy::Increment(run.round) : run.round);
}

Routine Glide(Transform& view, Pose from, Pose to, float seconds) {
    co_await Tween(seconds, [&](float progress) { view.SetPose(Lerp(from, to, progress)); });
}

// It runs beside the hand-over, so a failure has to be carried over to that by hand.
Routine RevealDuringShop(Staged& dragon, std::function<void()> reveal, Routine payout, RevealOutcome& outcome) {
    // Counted from the start, so the payout's own time is included: after a payout of 1 s only
    // 0.35 s is left to wait.
    const float earliest = Time::Now() + kEarliestReveal;
    try {
        co_await std::move(payout);
        co_await WaitUntil([&] { return Time::Now() >= earliest; });
        reveal();
        if (dragon.Stage() == kShopFocus) {
            dragon.SetStage("ShopArrival");
        }
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    // Set after a failure too; otherwise ShowShop would wait for ever.
    outcome.over = true;
}

}  // namespace

Routine RodedDragonTribute::ShowShop(std::function<void()> reveal, Routine payout) {
    const Handle merchant = FindComponent<RodedGhostMerchant>();
    const bool merchantVisitExpected = merchant && MerchantComesNext(room->Campaign());
    const Pose start = View().GetPose();
    const std::optional<Pose> shopView = ShopView(*room);
    if (!shopView) {
        co_await std::move(payout);
        reveal();
        co_return;
    }

    SetStage(kShopFocus);
    RevealOutcome outcome;
    const RoutineId revealing = StartRoutine(RevealDuringShop(*this, std::move(reveal), std::move(payout), outcome));
    // Declared after the outcome and so destroyed before it: the routine is stopped while the
    // outcome it refers to still exists, even when ShowShop ends early.
    const ScopeExit stopRevealing([self = Handle(this), revealing] {
        if (self) {
            self->StopRoutine(revealing);
        }
    });
    if (!merchantVisitExpected) {
        co_await Glide(View(), start, *shopView, kFocusSeconds);
        co_await Wait(kLingerSeconds);
    }
    co_await WaitUntil([&] { return outcome.over; });
    if (outcome.failure) {
        std::rethrow_exception(outcome.failure);
    }

    // The expectation formed before the payout only decided about the glide; whether the merchant
    // really comes is asked of the campaign as it stands now.
    if (merchant && room->Campaign().MerchantOpen()) {
        SetStage("MerchantVisit");
        co_await merchant->Arrive();
        frozenView.KeepPose();
    } else if (!merchantVisitExpected) {
        // An expected visit skipped the glide to the shop, so there is nothing to undo in that
        // case.
        SetStage("ShopReturn");
        co_await Glide(View(), *shopView, start, kReturnSeconds);
    }
    SetStage("Resolved");
}

}  // namespace Quorvane

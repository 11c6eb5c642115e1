/*
 * Runs one offer page at a time, from opening through an optional ad to a single outcome. Open
 * pauses the game and stores the action; Resolve ends the pause and, if the page was accepted,
 * runs the action. An ad request is a routine that waits for its gate and checks that the run is
 * unchanged before DeliverReward. The pass differs: the room claims it directly and its page stays
 * open.
 */
#include "interface/reward/reward_ui.h"

#include "engine/core/scope_exit.h"
#include "engine/input/input.h"
#include "model/run/campaign.h"
#include "model/save/save_store.h"
#include "platform/ads/ad_rewards.h"
#include "platform/store/session.h"
#include "widgets/wooden_gui.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Page = RodedRewardUI::Page;

constexpr float kForfeitNoticeSeconds = 4;

// A reward belongs to the run in which its ad was asked for.
struct RewardContext {
    Identity run;
    int slot = 0;
    std::string saveRoot;

    bool operator==(const RewardContext&) const = default;
};

RewardContext ContextOf(const Workshop& room) {
    return {room.Campaign().identity, room.SaveSlot(), RodedSaveStore::FullRoot()};
}

std::string_view ScenarioOf(Page page) {
    switch (page) {
        case Page::Pass:
            return "pass";
        case Page::DeathRescue:
            return "death_rescue";
        case Page::Relic:
            return "relic";
        default:
            return "rewind_gift";
    }
}

// An ad pauses the game, and after a pause the store has to let the player in again.
bool AccessMayReturn() {
    const auto* session = TapTap::RodedTapTapSession::Instance();
    if (!session || !PlayGates::StoreBlocks()) {
        return false;
    }
    const TapTap::RodedTapTapAccessFlow& flow = session->Flow();
    return flow.IsBusy() || flow.CanRetry() || flow.State() == TapTap::RodedTapTapAccessFlow::AccessState::Suspended;
}

}  // namespace

void RodedRewardUI::Initialize(Workshop& owner) {
    room = &owner;
    RodedWoodenGUI::Warmup();
}

void RodedRewardUI::ShowPass() {
    // Unlike the other offers, this one does not replace a page that is already open.
    if (room->CanOpenAdPass() && page == Page::None) {
        Open(Page::Pass, {});
    }
}

Routine RodedRewardUI::Ask(Page wanted, Action grant) {
    Open(wanted, std::move(grant));
    // If this page is number 3 and another opens as 4, the test fails, so this routine ends
    // without declining the newcomer.
    const auto stillAsking = [self = Handle(this), mine = opened] {
        return self && self->opened == mine && self->page != Page::None;
    };
    const ScopeExit withdraw([&] {
        if (stillAsking()) {
            Resolve(false);
        }
    });
    co_await WaitUntil([&] { return !stillAsking(); });
}

void RodedRewardUI::Open(Page wanted, Action grant) {
    // Ends an earlier page and its pause first; otherwise Begin would store the frozen time as the
    // state to return to.
    Resolve(false);
    ++opened;
    page = wanted;
    accept = std::move(grant);
    passStatus.clear();
    diagnosticFailure = false;
    PlayGates::SetRewardDialogOpen(true);
    pause.Begin(room->player.Get());
}

void RodedRewardUI::Close() {
    if (!adPending && page != Page::NoviceRewind) {
        Resolve(false);
    }
}

void RodedRewardUI::Resolve(bool accepted) {
    if (std::exchange(page, Page::None) == Page::None) {
        return;
    }
    StopRoutine(watching);
    adPending = false;
    PlayGates::SetRewardDialogOpen(false);
    pause.End();
    // The action runs last, with the page closed and `accept` emptied, so it may open another page
    // without this call wiping it.
    if (const Action action = std::exchange(accept, nullptr); accepted && action) {
        action();
    }
}

void RodedRewardUI::Update() {
    if (!PlayGates::StoreBlocks() && Input::Pressed(Key::Escape)) {
        Close();
    }
}

void RodedRewardUI::RequestReward() {
    if (RodedAdRewards::PreviewEnabled) {
        DeliverReward();
    } else if (!adPending) {
        watching = StartRoutine(WatchReward());
    }
}

Routine RodedRewardUI::WatchReward() {
    const RewardContext context = ContextOf(*room);
    const auto gate = std::make_shared<RodedAdRewardGate>();
    passStatus = "广告准备中…";
    diagnosticFailure = false;
    ClearPointers();
    if (std::string message; !RodedAdRewards::TryRequest(ScenarioOf(page), gate, message)) {
        diagnosticFailure = true;
        passStatus = gate->Failed() ? "广告加载失败（" + gate->FailureCode() + "），请稍后重试。" : message;
        co_return;
    }
    adPending = true;
    // A finished ad is not enough. While the store may still let the player back in, the routine
    // waits, since judging now would forfeit a reward that can yet be given.
    co_await WaitUntil([&] { return gate->Finished() && !AccessMayReturn(); });
    adPending = false;
    ClearPointers();

    // A block that outlasts the wait forfeits the reward, as does another run, slot or save root.
    // `room` is tested first because ContextOf needs it.
    if (!room || ContextOf(*room) != context || PlayGates::StoreBlocks()) {
        Forfeit();
    } else if (!gate->TryApply(true, [&] { RodedAdRewards::ApplyVerified([&] { DeliverReward(); }); })) {
        // A refusal without a failure is reported as an unfinished ad. The page stays open, so the
        // player can ask again.
        diagnosticFailure = gate->Failed();
        passStatus =
            gate->Failed() ? "广告加载失败（" + gate->FailureCode() + "），请重试或取消。" : "未完成广告，未获得奖励。";
    }
}

// The page closes at once, so it is the room that has to tell the player.
void RodedRewardUI::Forfeit() {
    Resolve(false);
    if (room) {
        room->Notify("游戏状态已变化，本次奖励未发放。", kForfeitNoticeSeconds);
    }
}

void RodedRewardUI::DeliverReward() {
    // The pass page stays open either way, to show the outcome in its status line.
    if (page == Page::Pass) {
        passStatus = room->ClaimDirectAdPass() ? RodedPassDesign::kOwned : "奖励暂时无法保存，请重试。";
    } else {
        Resolve(true);
    }
}

}  // namespace Quorvane

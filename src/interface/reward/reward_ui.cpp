#include "interface/reward/reward_ui.h"

#include "engine/core/scope_exit.h"
#include "engine/input/input.h"
#include "widgets/wooden_gui.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/workshop.h"

namespace Quorvane {

void RodedRewardUI::Initialize(Workshop& owner) {
    room = &owner;
    RodedWoodenGUI::Warmup();
}

void RodedRewardUI::ShowPass() {
    if (room->CanOpenAdPass() && page == Page::None) {
        Open(Page::Pass, {});
    }
}

Routine RodedRewardUI::Ask(Page wanted, Action grant) {
    Open(wanted, std::move(grant));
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
    if (!adPending) {
        watching = StartRoutine(WatchReward());
    }
}

Routine RodedRewardUI::WatchReward() {
    //@lead
    co_return;
}

void RodedRewardUI::DeliverReward() {
    if (page == Page::Pass) {
        passStatus = room->ClaimDirectAdPass() ? RodedPassDesign::kOwned : "奖励暂时无法保存，请重试。";
    } else {
        Resolve(true);
    }
}

}  // namespace Quorvane

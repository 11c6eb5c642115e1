/*
 * Keeps one shared record of the screens that hold play, and combines it with the store session
 * and the debug console. Escape and the dialog's closing are kept as frame numbers, not flags:
 * they hold for the frame in which they were set and lapse by themselves.
 */
#include "workshop/play_gates.h"

#include "engine/core/time.h"
#include "model/settings/debug_console.h"
#include "platform/store/session.h"

namespace Quorvane::PlayGates {
namespace {

struct Gates {
    bool menuOpen = false;
    bool rewardDialogOpen = false;
    std::int64_t escapeFrame = -1;
    std::int64_t rewardClosedFrame = -1;
};

Gates gates;

}  // namespace

bool MenuOpen() {
    return gates.menuOpen;
}

bool MenuConsumedEscape() {
    return gates.escapeFrame == Time::Frame();
}

bool RewardDialogOpen() {
    return gates.rewardDialogOpen;
}

bool RewardDialogBlocks() {
    return gates.rewardDialogOpen || gates.rewardClosedFrame == Time::Frame();
}

bool StoreBlocks() {
    return TapTap::RodedTapTapSession::BlocksGameplay();
}

bool InputTaken() {
    return MenuOpen() || RodedDebugConsole::BlocksInput();
}

bool AnyBlocks() {
    return StoreBlocks() || InputTaken() || RewardDialogBlocks();
}

void SetMenuOpen(bool open) {
    gates.menuOpen = open;
}

void ConsumeEscape() {
    gates.escapeFrame = Time::Frame();
}

void SetRewardDialogOpen(bool open) {
    // Stamps the frame just on the change from open to closed. Reporting "closed" again and again
    // must not go on blocking play.
    if (gates.rewardDialogOpen && !open) {
        gates.rewardClosedFrame = Time::Frame();
    }
    gates.rewardDialogOpen = open;
}

void Reset() {
    gates = {};
}

}  // namespace Quorvane::PlayGates

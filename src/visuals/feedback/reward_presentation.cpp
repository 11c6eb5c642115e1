/*
 * Answers each resolved strike with a flash and a camera kick, then walks through its procs in a
 * timed routine. Initialize subscribes Strike to the workshop's event; RelicNotice and
 * DeferredProc take procs that come from elsewhere. All flashes share one strength, which Punch
 * raises, Update drains and OnGui paints over the screen.
 */
#include "visuals/feedback/reward_presentation.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/scene/scene_object.h"
#include "model/rules/economy.h"
#include "visuals/board/anvil_display.h"
#include "visuals/feedback/fever_presentation.h"
#include "visuals/feedback/impact_feedback.h"
#include "visuals/feedback/relic_proc_hud.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr int kDepth = 100;
constexpr Color kGoldFlash{1, 0.78f, 0.36f};
constexpr Color kBreakFlash{0.42f, 0.1f, 0.03f};
constexpr float kFlashFade = 2.6f;

constexpr float kFirstProcDelay = 0.07f;
constexpr float kGreatFirstProcDelay = 0.13f;
constexpr float kProcInterval = 0.12f;

// Each proc of a tally hits harder than the last, up to this many, and a longer tally ends with a flourish.
constexpr int kMostCrescendo = 5;
constexpr int kLongestPlainTally = 2;

}  // namespace

void RodedRewardPresentation::Initialize(Workshop& owner) {
    room = &owner;
    board = FindComponent<RodedAnvilDisplay>();
    strikes = owner.StrikeResolved.Subscribe([this](const RodedStrikeResult& result) { Strike(result); });
    hud = &Owner().AddComponent<RodedRelicProcHUD>();
    hud->Initialize(owner);
}

void RodedRewardPresentation::FeverStarted() {
    if (auto* fever = Owner().GetComponent<RodedFeverPresentation>()) {
        fever->Begin();
    }
}

void RodedRewardPresentation::Strike(const RodedStrikeResult& result) {
    // The receipts get the whole list at once, since the HUD paces its own reveals; the tally
    // below paces only the bursts and the board.
    for (const RodedProc& proc : result.procs) {
        hud->Enqueue(proc);
    }
    flashColor = result.destroyed ? kBreakFlash : kGoldFlash;
    // Destruction is tested first, so it decides the punch whatever the outcome says.
    if (result.destroyed) {
        Punch(0.065f, 0.9f);
    } else if (result.outcome == RodedOutcome::GreatSuccess || room->StartScreenActive()) {
        Punch(0.22f, 0.72f);
    } else {
        // No flash, only a light kick.
        Punch(0, 0.12f);
    }
    // A new blow cuts the old tally short: its remaining procs get no burst, and its CompleteTally
    // is not called.
    StopRoutine(tally);
    tally = StartRoutine(Tally(result));
}

// The result is taken by value, because the routine goes on after Strike has returned and the
// caller's reference may be gone.
Routine RodedRewardPresentation::Tally(RodedStrikeResult result) {
    presentedProcs = 0;
    const Handle impact = Owner().GetComponent<RodedImpactFeedback>();

    // Each moment is counted from the blow, so that waits rounded up to whole frames do not add up.
    double due = Time::PreciseNow();
    // Moves the due time on by the full step and waits only for what is left of it. After a great
    // success the procs fall due at 0.13, 0.25 and 0.37 s, however late each frame comes.
    const auto waitAnother = [&](float seconds) {
        return Wait(static_cast<float>((due += seconds) - Time::PreciseNow()));
    };
    co_await waitAnother(result.outcome == RodedOutcome::GreatSuccess ? kGreatFirstProcDelay : kFirstProcDelay);
    for (const RodedProc& proc : result.procs) {
        // An unknown item takes no time and does not count.
        if (RodedEconomy::Item(proc.item)) {
            impact->RelicBurst(proc.item);
            if (board) {
                board->ShowProc(proc);
            }
            room->PulseRelic(proc.item);
            // The first proc punches with 0.05 and 0.18; from the sixth on it stays at 0.11 and
            // 0.53.
            const auto crescendo = static_cast<float>(std::min(presentedProcs++, kMostCrescendo));
            Punch(0.05f + 0.012f * crescendo, 0.18f + 0.07f * crescendo);
            co_await waitAnother(kProcInterval);
        }
    }
    // Reached after a blow without procs as well, once the first delay is over.
    if (board) {
        board->CompleteTally(result);
    }
    if (presentedProcs > kLongestPlainTally) {
        Punch(0.16f, 0.9f);
    }
}

void RodedRewardPresentation::Punch(float flashAlpha, float kick) {
    // A weaker punch does not dim a stronger flash that is still fading.
    flash = std::max(flash, flashAlpha);
    room->player->RewardKick(kick);
}

void RodedRewardPresentation::RelicNotice(const RodedProc& proc) {
    hud->Enqueue(proc);
    room->PulseRelic(proc.item);
    room->PulseRelic(proc.secondaryItem);
}

void RodedRewardPresentation::DeferredProc(const RodedProc& proc) {
    // Stops the tally, so that its next step cannot replace what the board is about to show.
    // RelicNotice leaves the board alone and lets the tally run.
    StopRoutine(tally);
    hud->Enqueue(proc);
    if (board) {
        board->ShowDeferredProc(proc);
    }
    room->PulseRelic(proc.item);
}

void RodedRewardPresentation::Clear() {
    StopRoutine(tally);
    hud->Clear();
    flash = 0;
    if (auto* fever = Owner().GetComponent<RodedFeverPresentation>()) {
        fever->Clear();
    }
}

void RodedRewardPresentation::Update() {
    flash = MoveTowards(flash, 0, kFlashFade * Time::UnscaledDelta());
}

void RodedRewardPresentation::OnGui() {
    if (flash > 0 && !room->RunComplete()) {
        Gui::State().depth = kDepth;
        Gui::Fill(Gui::ScreenRect(), flashColor.WithAlpha(flash));
    }
}

}  // namespace Quorvane

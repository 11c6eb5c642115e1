/*
 * Checks the coroutines a component can run, on a clock that moves 0.25 seconds a frame. The tests
 * start routines on one performer, step the runtime and compare what the routines left behind, in
 * order. A word written on leaving a scope shows when a coroutine frame was unwound, and the
 * captured log shows which exceptions nobody caught.
 */
#include <gmock/gmock.h>

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/host/runtime.h"
#include "support/captured_log.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Performer : Component {};

class RoutineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            runtime->Step(0.25);
        }
    }

    // Takes its word by value because the body runs after the call, when a referenced argument
    // could be gone.
    Routine Say(std::string word) {
        said.push_back(word);
        co_return;
    }

    Routine SayAfter(RoutinePause pause, std::string word) {
        co_await pause;
        co_await Say(word);
    }

    Routine DoThenLinger(std::function<void()> action) {
        // Runs however the coroutine frame ends. Name() goes through the handle, so the word also
        // shows that the performer still existed.
        const ScopeExit leave([&] { said.push_back("left " + performer->Name()); });
        // Moves the action into a later Step, when StartRoutine has returned and the caller holds
        // the id.
        co_await NextFrame();
        action();
        said.push_back("went on");
        // This is 400 steps of 0.25, more than any test here runs, so "woke" must never appear.
        co_await Wait(100);
        said.push_back("woke");
    }

    static Routine Nest(Routine inner) { co_await std::move(inner); }

    Routine Catch(Routine inner) {
        try {
            co_await std::move(inner);
        } catch (const std::runtime_error& error) {
            said.push_back(error.what());
        }
    }

    Testing::CapturedLog log;
    std::vector<std::string> said;
    Handle<Performer> performer;
    // Declared last and so destroyed first: routines that unwind then still write to said.
    std::optional<Runtime> runtime{RuntimeOptions{}};

    void SetUp() override { performer = &CreateObject("stage").AddComponent<Performer>(); }
};

TEST_F(RoutineTest, RunsOnlyOnceStartedAndNestsWithoutLosingAFrame) {
    Routine routine = Nest(Nest(Say("at once")));
    EXPECT_THAT(said, IsEmpty());
    EXPECT_FALSE(performer->IsRunning(performer->StartRoutine(std::move(routine))));
    // Two steps of 0.25 make 0.5, so the word is due on the second step, with no extra frame for
    // the nesting.
    performer->StartRoutine(Nest(SayAfter(Wait(0.5f), "later")));
    Step();
    EXPECT_THAT(said, ElementsAre("at once"));
    Step();
    EXPECT_THAT(said, ElementsAre("at once", "later"));
}

TEST_F(RoutineTest, OnlyGameTimeStandsStillAtScaleZero) {
    Time::SetScale(0);
    performer->StartRoutine(SayAfter(Wait(0.1f), "game"));
    performer->StartRoutine(SayAfter(WaitReal(0.5f), "real"));
    performer->StartRoutine(SayAfter(NextFrame(), "frame"));
    Step(10);
    EXPECT_THAT(said, ElementsAre("frame", "real"));
}

TEST_F(RoutineTest, AnExceptionCrossesNestedRoutinesAndEndsOnlyItsOwn) {
    const auto fail = [] { throw std::runtime_error("cracked"); };
    performer->StartRoutine(Nest(DoThenLinger(fail)));
    performer->StartRoutine(Catch(Nest(DoThenLinger(fail))));
    Step();
    // Neither says "went on", and the inner scope is left before Catch notes the message.
    EXPECT_THAT(said, ElementsAre("left stage", "left stage", "cracked"));
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Performer on \"stage\": cracked")));
}

TEST_F(RoutineTest, MayEndItselfOrItsOwner) {
    RoutineId self{};
    // The lambdas read self when called, after the loop has set it. Destroying the owner comes
    // last because no later round could use the performer.
    const std::function<void()> ways[] = {[&] { performer->StopRoutine(self); }, [&] { performer->StopAllRoutines(); },
                                          [&] { performer->Owner().SetActive(false); },
                                          [&] { DestroyOwner(performer.Get()); }};
    for (const auto& way : ways) {
        said.clear();
        performer->Owner().SetActive(true);
        self = performer->StartRoutine(Nest(DoThenLinger(way)));
        Step();
        // The action returns into a living frame, which is unwound only once it pauses again.
        EXPECT_THAT(said, ElementsAre("went on", "left stage"));
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(RoutineTest, OutlivesDisablingButUnwindsInTeardownWhileItsOwnerExists) {
    performer->StartRoutine(Nest(DoThenLinger([] {})));
    performer->SetEnabled(false);
    Step(2);
    runtime.reset();
    EXPECT_THAT(said, ElementsAre("went on", "left stage"));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(RoutineTest, ATweenBeginsAtZeroAndEndsAtOne) {
    std::vector<float> ticks;
    const auto record = [&](float t) { ticks.push_back(t); };
    performer->StartRoutine(Tween(0, record));
    performer->StartRoutine(Tween(0.625f, record, Ease::Linear));
    Step(5);
    // The tween of length 0 gives a single 1. The other gives 0, 0.25 / 0.625 = 0.4, 0.5 / 0.625 =
    // 0.8, then 1 instead of 1.2.
    EXPECT_THAT(ticks, ElementsAre(1, 0, 0.4f, 0.8f, 1));
}

}  // namespace
}  // namespace Engine

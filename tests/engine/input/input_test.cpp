/*
 * Feeds raw key, mouse and touch events into InputFeed and reads them back through Input. Events
 * gather until BeginFrame turns them into the state of one frame, so a test feeds first, begins a
 * frame, and then asks. Feed and profile are shared by the whole process, which is why the fixture
 * puts both back after each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/profile.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    void TearDown() override {
        InputFeed::Reset();
        Profile::Current().platform = Platform::Desktop;
    }

    // Begins a new frame on each call, so two calls in a row describe two successive frames and
    // not the same one twice.
    static std::vector<TouchPhase> NextPhases() {
        InputFeed::BeginFrame();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }
};

TEST_F(InputTest, APressHoldsForOneFrameHoweverShortOrRepeated) {
    InputFeed::SetKey(Key::W, true);
    InputFeed::SetKey(Key::E, true);
    InputFeed::SetKey(Key::E, false);
    EXPECT_FALSE(Input::Held(Key::W));

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Pressed(Key::W));
    EXPECT_TRUE(Input::Pressed(Key::E));
    EXPECT_FALSE(Input::Held(Key::E));

    // A second key-down without a release, as key repeat sends it, keeps the key held but is no
    // new press.
    InputFeed::SetKey(Key::W, true);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Held(Key::W));
    EXPECT_FALSE(Input::Pressed(Key::W));
    EXPECT_FALSE(Input::Pressed(Key::E));
}

// The deltas add up, (1, 2) + (3, -1) = (4, 1), while the position is simply the last one given.
TEST_F(InputTest, MouseMovementAddsUpWithinAFrame) {
    InputFeed::MoveMouse({10, 10}, {1, 2});
    InputFeed::MoveMouse({13, 9}, {3, -1});
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::MouseDelta(), (Vector2{4, 1}));

    InputFeed::BeginFrame();
    EXPECT_EQ(Input::MouseDelta(), Vector2{});
    EXPECT_EQ(Input::MousePosition(), (Vector2{13, 9}));
}

// The system reuses finger 7 for both taps, yet each tap gets an id of its own. The first frame
// shows both as Began, the first tap still at (5, 5) though its move and end have already arrived.
// The second frame shows it Ended at (6, 5), and the third has the second tap alone.
TEST_F(InputTest, TapsWithinOnePollAreEachReportedOverTwoFrames) {
    using enum TouchPhase;
    InputFeed::BeginTouch(7, {5, 5});
    InputFeed::MoveTouch(7, {6, 5});
    InputFeed::EndTouch(7);
    InputFeed::BeginTouch(7, {50, 50});

    ASSERT_EQ(NextPhases(), (std::vector{Began, Began}));
    EXPECT_NE(Input::Touches()[0].id, Input::Touches()[1].id);
    EXPECT_EQ(Input::Touches()[0].position, (Vector2{5, 5}));
    ASSERT_EQ(NextPhases(), (std::vector{Ended, Stationary}));
    EXPECT_EQ(Input::Touches()[0].position, (Vector2{6, 5}));
    InputFeed::MoveTouch(7, {60, 50});
    ASSERT_EQ(NextPhases(), (std::vector{Moved}));
    EXPECT_EQ(Input::Touches()[0].startPosition, (Vector2{50, 50}));
}

// The touch ends as Canceled, not Ended, so that game code does not take it for a tap. It is
// reported for one frame and then gone.
TEST_F(InputTest, ReleasingAllLeavesNothingStuck) {
    InputFeed::SetKey(Key::W, true);
    InputFeed::SetButton(MouseButton::Left, true);
    InputFeed::BeginTouch(1, {});
    InputFeed::BeginFrame();
    InputFeed::ReleaseAll();

    EXPECT_EQ(NextPhases(), std::vector{TouchPhase::Canceled});
    EXPECT_FALSE(Input::Held(Key::W));
    EXPECT_TRUE(Input::Released(MouseButton::Left));
    EXPECT_TRUE(NextPhases().empty());
}

TEST_F(InputTest, OnAPhoneTheMouseIsAFingerAndNothingElse) {
    Profile::Current().platform = Platform::Phone;
    InputFeed::MoveMouse({20, 30}, {20, 30});
    InputFeed::SetButton(MouseButton::Left, true);

    EXPECT_EQ(NextPhases(), std::vector{TouchPhase::Began});
    EXPECT_FALSE(Input::Pressed(MouseButton::Left));
    EXPECT_EQ(Input::MouseDelta(), Vector2{});
    EXPECT_TRUE(Input::Pointer().pressed);

    InputFeed::MoveMouse({25, 30}, {5, 0});
    InputFeed::SetButton(MouseButton::Left, false);
    // Movement and release fall in the same frame: the phase is Ended, and the position still
    // includes the movement.
    EXPECT_EQ(NextPhases(), std::vector{TouchPhase::Ended});
    EXPECT_TRUE(Input::Pointer().released);
    EXPECT_EQ(Input::Pointer().position, (Vector2{25, 30}));
}

}  // namespace
}  // namespace Engine

/*
 * Feeds simulated fingers to a screen with two overlapping buttons and a fake HUD, then checks
 * which button gets the tap and what the stick, look and action controls report. The fixture's GUI
 * callback collects taps and the held state, while tests change the HUD's fields to imitate
 * dialogs, menus and new situations. The finger helpers step a frame after their event, so events
 * that must share a frame go straight to the harness.
 */
#include <gtest/gtest.h>

#include "harness/gui_probe.h"
#include "widgets/fake_hud.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/widgets.h"

namespace Quorvane {
namespace {

using Testing::FromTop;
using Action = RodedMobileAction;

class TouchTest : public testing::Test {
protected:
    TouchTest() {
        hud.Owner().AddComponent<RodedMobileInput>().Bind(hud);
        Testing::AddGui([this] {
            RodedMobileGUI::SetContext(screen);
            taps += RodedMobileGUI::Button({100, 100, 100, 20}, "A", nullptr) ? "A" : "";
            taps += RodedMobileGUI::Button({150, 70, 200, 80}, "B", nullptr) ? "B" : "";
            held = RodedMobileGUI::Pressed({100, 100, 100, 20});
        });
        harness.Step(2);
    }

    ~TouchTest() override { ResetWidgets(); }

    void Down(Vector2 point, int finger = 0) {
        harness.FingerDown(finger, FromTop(point.x, point.y));
        harness.Step();
    }

    void Slide(Vector2 point, int finger = 0) {
        harness.FingerMove(finger, FromTop(point.x, point.y));
        harness.Step();
    }

    void Up(int finger = 0) {
        harness.FingerUp(finger);
        harness.Step();
    }

    void Stroke(Vector2 from, Vector2 to) {
        Down(from);
        Slide(to);
        Up();
    }

    // Declared first, so it is constructed before the initializer of `hud` creates an object, and
    // destroyed after the other members.
    Testing::EngineHarness harness{{.platform = Platform::Phone, .screen = {960, 540}}};
    FakeHud& hud = CreateObject("Room").AddComponent<FakeHud>();
    std::string screen = "Home";
    std::string taps;
    bool held = false;
};

TEST_F(TouchTest, ATapBelongsToTheFirstButtonThatHoldsBothItsEnds) {
    Stroke({110, 110}, {300, 110});
    EXPECT_EQ(taps, "");
    // Both ends lie in A and in B, which overlap from x 150 to 200, and A wins because it is drawn
    // first.
    Stroke({160, 110}, {170, 110});
    // Starts 20 above A and ends 20 below it, yet counts for A. The next stroke, 24 above, does
    // not, so the touch area is taller than the button but bounded.
    Stroke({110, 80}, {110, 140});
    Stroke({110, 76}, {110, 76});
    Stroke({300, 71}, {300, 149});
    EXPECT_EQ(taps, "AAB");

    Down({110, 110});
    EXPECT_TRUE(held);
    Slide({500, 400});
    EXPECT_FALSE(held);
    Slide({110, 110});
    Up();
    EXPECT_EQ(taps, "AABA");
}

TEST_F(TouchTest, AFingerFromAnEarlierScreenOrACancelledOneTapsNothing) {
    Down({110, 110});
    screen = "Settings";
    harness.Step();
    Up();
    screen = "Home";
    // The step in this press is the first to draw Home again, so the finger still counts as one
    // from the screen before.
    Down({110, 110});
    Up();
    Down({110, 110});
    InputFeed::ReleaseAll();
    harness.Step(2);
    EXPECT_EQ(taps, "");
    Stroke({110, 110}, {110, 110});
    EXPECT_EQ(taps, "A");
}

TEST_F(TouchTest, ADialogThatHoldsTouchInputStillGetsItsTaps) {
    hud.dialogOpen = true;
    Stroke({110, 110}, {110, 110});
    EXPECT_EQ(taps, "A");
    Down(kStick + Vector2{62, 0});
    EXPECT_FALSE(RodedMobileInput::CanMove());
    EXPECT_EQ(RodedMobileInput::Move(), Vector2{});
}

TEST_F(TouchTest, AnActionFiresForOneFrameAfterAReleaseOverItsOwnButton) {
    Stroke(kMenuButton, kMenuButton);
    // The stroke has already stepped the frame of the release, so the action shows one frame after
    // that and is gone in the next.
    for (const bool expected : {false, true, false}) {
        EXPECT_EQ(RodedMobileInput::Pressed(Action::Menu), expected);
        harness.Step();
    }
    Stroke(kMenuButton, kUseButton);
    harness.Step();
    EXPECT_FALSE(RodedMobileInput::Pressed(Action::Menu) || RodedMobileInput::Pressed(Action::Use));
}

TEST_F(TouchTest, OneFingerMovesOneLooksAndTheRestDoNothing) {
    Down(kStick + Vector2{6, 0});
    EXPECT_EQ(RodedMobileInput::Move(), Vector2{});
    // A push of 0.56 gives 0.5, which fits a dead zone of 0.12 with the rest stretched to full
    // range: (0.56 - 0.12) / 0.88 = 0.5.
    Slide(kStick - Vector2{0, 0.56f * 62});
    EXPECT_NEAR(RodedMobileInput::Move().y, 0.5f, 1e-4f);
    Slide(kStick + Vector2{400, 0});
    Down(kStick - Vector2{60, 0}, 1);
    EXPECT_EQ(RodedMobileInput::Move(), (Vector2{1, 0}));
    // Finger 1 is still down on the stick here, but it does not inherit the stick from finger 0.
    Up();
    EXPECT_EQ(RodedMobileInput::Move(), Vector2{});

    Down(kDeadButton, 2);
    Slide({600, 300}, 2);
    EXPECT_EQ(RodedMobileInput::LookDelta(), Vector2{});
    Down({600, 300}, 3);
    Down({700, 300}, 4);
    harness.FingerMove(4, {0, 0});
    Slide({600, 310}, 3);
    EXPECT_EQ(RodedMobileInput::LookDelta(), (Vector2{0, -10}));
    harness.Step();
    EXPECT_EQ(RodedMobileInput::LookDelta(), Vector2{});
}

TEST_F(TouchTest, TheMenuLetsOnlyItsOwnActionThroughAndShutsOutHeldFingers) {
    Down(kStick + Vector2{62, 0}, 2);
    Down(kMenuButton, 0);
    Down(kUseButton, 1);
    // No step here, so both releases land in the same frame and only the menu's cover tells the
    // two actions apart.
    harness.FingerUp(0);
    Up(1);
    hud.cover = TouchSurface::Cover::Menu;
    harness.Step();
    EXPECT_TRUE(RodedMobileInput::Pressed(Action::Menu));
    EXPECT_FALSE(RodedMobileInput::Pressed(Action::Use));
    hud.cover = TouchSurface::Cover::None;
    // The cover is gone, but this finger was down while it was up and so stays shut out.
    Slide(kStick + Vector2{50, 0}, 2);
    EXPECT_FALSE(RodedMobileInput::Moving());
}

TEST_F(TouchTest, ANewSituationOrALostFocusDropsWhatWasPending) {
    Stroke(kUseButton, kUseButton);
    ++hud.context;
    harness.Step();
    EXPECT_FALSE(RodedMobileInput::Pressed(Action::Use));

    Down(kStick + Vector2{62, 0});
    harness.SetFocused(false);
    // Read before any step: losing the focus must clear the stick at once, not on the next frame.
    EXPECT_EQ(RodedMobileInput::Move(), Vector2{});
    harness.Step();
    harness.SetFocused(true);
    harness.Step();
    EXPECT_FALSE(RodedMobileInput::Moving());
    EXPECT_GE(hud.captures, 1);
}

}  // namespace
}  // namespace Quorvane

/*
 * Sends simulated pointer input to interface scripts and checks the values they return and the
 * texts they draw. AddGui registers a handler, the harness moves the pointer and steps frames, and
 * the handler writes its results into variables of the test. Pointer positions are chosen against
 * the rectangles after scaling and scrolling.
 */
#include "engine/gui/gui.h"

#include <gmock/gmock.h>

#include "engine/gui/gui_pass.h"
#include "harness/gui_probe.h"
#include "support/allocations.h"

namespace Engine {
namespace {

using Testing::AddGui;
using testing::ElementsAre;
using testing::Field;
using Testing::FromTop;

class GuiTest : public testing::Test {
protected:
    // Press, movement and release each get a frame of their own, so a control sees the pointer at
    // both ends.
    void Drag(Vector2 from, Vector2 to) {
        harness.PointAt(from);
        harness.Hold(MouseButton::Left);
        harness.Step();
        harness.PointAt(to);
        harness.Step();
        harness.Release(MouseButton::Left);
        harness.Step();
    }

    Testing::EngineHarness harness;
};

TEST_F(GuiTest, AButtonNeedsBothEndsOfTheClickAndTheFirstOneTakesIt) {
    std::string clicks;
    bool enabled = true;
    AddGui([&] {
        // On screen Yes covers x from 100 to 200 and No from 200 to 300, both with y from 100 to
        // 140.
        Gui::State().transform = GuiTransform::Scaled(2, {100, 100});
        Gui::State().enabled = enabled;
        clicks += Gui::Button({0, 0, 50, 20}, "Yes") ? "Y" : "";
        clicks += Gui::Button({50, 0, 50, 20}, "No") ? "N" : "";
        // Lies exactly over Yes but comes later, so a question mark in the result would mean that
        // one click was taken twice.
        clicks += Gui::InvisibleButton({0, 0, 50, 20}) ? "?" : "";
    });
    harness.Step();
    ASSERT_TRUE(ChooseText(harness, "No"));
    ASSERT_TRUE(ChooseText(harness, "Yes"));
    // The first drag starts on Yes and ends on No, the second starts outside and ends on Yes.
    // Neither is a click.
    Drag(FromTop(150, 120), FromTop(250, 120));
    Drag(FromTop(50, 120), FromTop(150, 120));
    EXPECT_EQ(clicks, "NY");

    harness.Hold(MouseButton::Left);
    harness.Release(MouseButton::Left);
    harness.Step();
    EXPECT_EQ(clicks, "NYY") << "a click within one frame";

    Cursor::SetLocked(true);
    harness.Click();
    Cursor::SetLocked(false);
    enabled = false;
    harness.Click();
    EXPECT_EQ(clicks, "NYY");
}

TEST_F(GuiTest, ASliderFollowsADragThatBeganOnItWhereverItGoes) {
    float value = 2;
    // The thumb is 16 wide, which leaves 100 of the 116 for travel. With its middle at 158 it has
    // gone (158 - 100 - 8) / 100 = 0.5 of the way, so the value is 3.
    AddGui([&] { value = Gui::InvisibleSlider({100, 100, 116, 20}, value, 2, 4, 16); });
    Drag(FromTop(10, 110), FromTop(158, 110));
    EXPECT_EQ(value, 2);
    Drag(FromTop(110, 110), FromTop(158, 400));
    EXPECT_FLOAT_EQ(value, 3);
    Drag(FromTop(110, 110), FromTop(900, 110));
    EXPECT_EQ(value, 4);
}

TEST_F(GuiTest, AScrollViewHidesWhatLiesOutsideFromEyeAndPointer) {
    float scroll = 0;
    int clicks = 0;
    AddGui([&] {
        const Gui::ScrollView view({100, 100, 200, 100}, scroll, 300);
        Gui::Label({0, 0, 180, 30}, "Top");
        clicks += Gui::Button({0, 260, 180, 40}, "Bottom") ? 1 : 0;
    });
    // Unclipped, Bottom would lie at y from 360 to 400, under this click, but the view ends at
    // 200.
    harness.ClickAt(FromTop(150, 380));
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Gui::DrawnTexts(), ElementsAre(Field(&DrawnText::text, "Top")));

    harness.PointAt(FromTop(150, 150));
    // Far more than needed: the content of 300 in a view of 100 can scroll by no more than 200.
    InputFeed::TurnWheel(-50);
    harness.Step();
    EXPECT_EQ(scroll, 200);
    EXPECT_THAT(Gui::DrawnTexts(), ElementsAre(Field(&DrawnText::text, "Bottom")));
    ASSERT_TRUE(ChooseText(harness, "Bottom"));
    EXPECT_EQ(clicks, 1);

    // The bar is dragged to the middle of its track, which is half of the range.
    Drag(FromTop(292, 190), FromTop(292, 150));
    EXPECT_FLOAT_EQ(scroll, 100);
}

TEST_F(GuiTest, AHandlerThatThrowsLeavesNothingToTheNext) {
    AddGui([] {
        // The scale and the tiny group must both be undone when the exception leaves the handler,
        // or the label below would be enlarged and clipped.
        Gui::State().transform = GuiTransform::Scaled(3);
        const Gui::Group group({50, 50, 1, 1});
        throw std::runtime_error("broken");
    });
    AddGui([] { Gui::Label({10, 20, 100, 30}, "<b>剑</b>\U0001F409"); });
    harness.Step();
    const DrawnText drawn = Gui::DrawnTexts().at(0);
    EXPECT_EQ(drawn.frame, (Rect{10, 20, 100, 30}));
    EXPECT_EQ(drawn.text, "剑\U0001F409");
    EXPECT_EQ(drawn.missing, U"\U0001F409");
}

TEST_F(GuiTest, AnIdleFrameNeitherAllocatesNorLaysTextOut) {
    AddGui([] {
        // The texts are too long for the buffer inside a short string, so copying one into a new
        // string each frame would show up as an allocation.
        const GuiStyle style{.fontSize = 22};
        constexpr std::string_view kText = "每一锤都从一千张签里抽出一张，<color=#FF0000>崩坏</color>也在其中。";
        Gui::Label({0, 0, 200, style.Height(kText, 200)}, kText, style);
        Gui::Button({0, 300, 200, 40}, "A caption too long for a short string");
    });
    // The first frames may allocate and lay out text, and only the ten after them are held to
    // zero.
    harness.Step(2);
    const std::int64_t layouts = GuiPass::LayoutCount();
    EXPECT_EQ(Testing::AllocationsDuring([&] { harness.Step(10); }), 0);
    EXPECT_EQ(GuiPass::LayoutCount(), layouts);
}

}  // namespace
}  // namespace Engine

/*
 * Plays the room on a phone with a 2400 by 1080 screen. The fixture fixes platform and screen
 * before a test begins; the tests then steer the shared player and read the outcome from the room,
 * the campaign, the visible texts or the layout of the HUD.
 */
#include "engine/render/camera.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/hud/mobile_hud.h"
#include "model/rules/economy.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"

namespace Testing {
namespace {

using namespace Quorvane;

class TouchPlayTest : public RoomTest {
protected:
    TouchPlayTest() : RoomTest({.platform = Platform::Phone, .screen = {2400, 1080}}) {}

    // Needs a HUD in the scene, since the result of the search is dereferenced directly.
    static const HudLayout& Layout() { return FindComponent<RodedMobileHUD>()->Layout(); }
};

TEST_F(TouchPlayTest, AWholeDayIsPlayedByTouch) {
    DropRelics();
    player.PickUpAny();
    EXPECT_TRUE(FindText("前往炉子加热"));
    player.Drop();
    harness.Run(2);

    // Held by reference, so the loop below sees the value that each strike leaves and can end.
    const OrnakSword& sword = player.BringToAnvil();
    EXPECT_TRUE(FindText("吉/大吉"));
    while (sword.value < Room().Quota()) {
        Strike(RodedOutcome::Success);
    }
    player.LeaveAnvil(true);
    player.Use(Station::Window);
    player.EndDay();
    EXPECT_EQ(Campaign().missedTributes, 0);
    EXPECT_TRUE(FindText("第 2 日"));
}

TEST_F(TouchPlayTest, OneFingerWalksWhileAnotherLooks) {
    const Transform& body = Room().player->GetTransform();
    const Vector3 start = body.Position();
    player.SetWalking(true);
    // The target lies 9 away along negative x, so a body turned towards it has a forward x close
    // to -1.
    player.LookAt(start + Vector3{-9, 1.72f, 0});
    harness.Run(0.3);
    EXPECT_GT(Distance(body.Position(), start), 0.4f);
    EXPECT_LT(body.Forward().x, -0.95f);
}

// Once the opening's relic is chosen, every slot is bought out, yet each still names what it held.
TEST_F(TouchPlayTest, ABoughtOutSlotStillSaysWhatItHeld) {
    for (int slot = 0; slot < 2; ++slot) {
        ASSERT_TRUE(Campaign().offers[slot].sold);
        player.Approach(Room().shopSlots[slot]->GetTransform().Position());
        harness.Step(2);
        EXPECT_TRUE(FindText("已购买"));
        EXPECT_TRUE(FindText(RodedEconomy::Item(Campaign().offers[slot].id)->LocalizedName())) << "slot " << slot;
    }
}

TEST_F(TouchPlayTest, TheCanvasFillsTheSafeAreaOfAnyScreen) {
    EXPECT_EQ(Layout().size, (Vector2{1200, 540}));
    harness.Resize({1024, 768});
    harness.Step(2);
    EXPECT_LT(Distance(Layout().size, {960, 720}), 0.01f);

    harness.Resize({2400, 1080}, Rect{120, 0, 2160, 1080});
    harness.Step(2);
    // The safe area starts at x 120 and is 2160 wide, so the canvas must end at 120 + 2160 = 2280
    // and not at the screen's edge of 2400.
    EXPECT_EQ(Layout().canvas.Point(Layout().size), (Vector2{2280, 1080}));
}

}  // namespace
}  // namespace Testing

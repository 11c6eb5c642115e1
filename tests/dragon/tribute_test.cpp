/*
 * Covers a paid day from the sword on the counter to the shop that is shown afterwards, with the
 * bars that an oversize sword bends on the way. The tests in the room lay down tributes, end the
 * day and compare the stages announced meanwhile with the state left behind. The layout test needs
 * no room, as it only computes positions from sizes.
 */
#include "dragon/tribute/tribute_gate.h"
#include "dragon/tribute/tribute_layout.h"
#include "engine/physics/queries.h"
#include "harness/dragon_probe.h"
#include "harness/room_fixture.h"
#include "workshop/first_person.h"

namespace Testing {
namespace {

using namespace Quorvane;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Tribute : public RoomTest {
protected:
    std::vector<std::string> StagesOfDayEnd() {
        std::vector<std::string> stages;
        // The subscription ends with this function, so only stages announced while the day ends
        // are noted.
        const Subscription noting = Dragon().StageChanged.Subscribe([&](const auto& name) { stages.push_back(name); });
        player.EndDay();
        return stages;
    }

    // Probes from just behind the counter's own collider, at the height of the lip under the bars.
    static bool LipIsInPlace() {
        // The ray is only 0.12 long, so nothing higher up can pass for the lip.
        return Physics::Raycast({Dragon().GetTransform().PointToWorld({0.1f, 1.3f, -0.16f}), kUp}, 0.12f).has_value();
    }
};

TEST_F(Tribute, APaidDayIsCollectedAndTheShopIsShown) {
    // Handles turn empty when their objects are destroyed, which is how the test learns below that
    // both swords were taken.
    const Handle first = &OfferTribute(player);
    const Handle second = &OfferTribute(player);
    const Bounds firstBox = RodedTributeGate::InWindow(*first, Dragon().GetTransform(), true);
    EXPECT_NEAR(firstBox.Min().y, RodedTributeLayout::Surface, 0.001f);
    EXPECT_FALSE(firstBox.Intersects(RodedTributeGate::InWindow(*second, Dragon().GetTransform(), true)));

    EXPECT_THAT(StagesOfDayEnd(),
                ElementsAre("BellWait", "Approaching", "Listening", "ClawEnter", "ClawGrip", "Collecting", "Inspecting",
                            "ShopFocus", "ShopArrival", "ShopReturn", "Resolved"));
    EXPECT_FALSE(first || second);
    EXPECT_EQ(Campaign().round, 2);
    EXPECT_FALSE(Dragon().claw->Owner().ActiveSelf());
    EXPECT_TRUE(Room().player->Enabled());
    const Vector3 toWindow = Dragon().GetTransform().PointToWorld({0, 1.62f, -0.08f}) - Dragon().View().Position();
    EXPECT_LT(Angle(Dragon().View().Forward(), toWindow), 1);
}

TEST_F(Tribute, AnOversizeSwordBendsTheBarsOnceAndTheyStayBentUntilANewRun) {
    ASSERT_TRUE(LipIsInPlace());
    OfferTribute(player, true);
    // Checks only that these stages occur, whatever their order and whatever comes between them.
    EXPECT_THAT(StagesOfDayEnd(), IsSupersetOf({"GateContact", "GateHesitate", "GateYield", "GateSettle"}));
    EXPECT_FALSE(LipIsInPlace());
    const float center = Dragon().Gate().SavedCenter();

    harness.Restart();
    player.StartGame();
    // The bars must be fully bent straight after loading, with the bend at the same place, before
    // any new tribute is laid down.
    EXPECT_EQ(Dragon().Gate().Deformation(), 1);
    EXPECT_EQ(Dragon().Gate().SavedCenter(), center);
    EXPECT_FALSE(LipIsInPlace());

    OfferTribute(player, true);
    EXPECT_THAT(StagesOfDayEnd(), testing::Contains("Collecting"));

    Dragon().ResetRunPresentation();
    EXPECT_FALSE(Dragon().Gate().Broken());
    EXPECT_TRUE(LipIsInPlace());
}

TEST_F(Tribute, AFailedRevealReachesTheRoomsRecovery) {
    problemsExpected = true;
    OfferTribute(player);
    RingBell(player);
    WaitForStage(player, "ShopFocus");
    // Withdrawn in the middle of the reveal, which makes the reveal fail.
    Campaign().settled = false;
    EXPECT_TRUE(harness.RunUntil([&] { return Room().StartRecoveryRequired(); }));
}

TEST(TributeLayout, FillsTheRestFromTheWindowAndThenStacks) {
    constexpr Vector3 kSword{1, 0.05f, 0.2f};
    // The second sword lies 0.225 behind the first: its depth of 0.2 and a gap of 0.025. The next
    // two each go a layer higher, by the thickness of 0.05 and a gap of 0.008, from 1.14 to 1.198
    // and 1.256.
    const std::vector<Vector3> expected{
        {0.18f, 1.14f, -0.3f}, {0.18f, 1.14f, -0.525f}, {0.27f, 1.198f, -0.665f}, {0.09f, 1.256f, -0.3f}};
    std::vector<Bounds> occupied;
    for (const Vector3 place : expected) {
        // Each result is fed into the next call, so one wrong place can shift those after it. Look
        // at the first failure.
        occupied.push_back(Bounds::FromSize(RodedTributeLayout::Place(kSword, occupied), kSword));
        EXPECT_LT(Distance(occupied.back().center, place), 1e-4f) << occupied.size();
    }
}

}  // namespace
}  // namespace Testing

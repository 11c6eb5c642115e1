/*
 * Follows the merchant through his visits: he arrives, sells, fades away at the bell and has to
 * come back in the same state from a save. The fixture sets up the campaign and ends a day, and
 * each test then either waits until he is ready to trade or calls him directly. Purchases go
 * through the player, who walks to an item and interacts. Results are read from the campaign, the
 * calendar and his scene objects.
 */
#include "dragon/displays/tear_calendar.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/materials/material.h"
#include "engine/render/renderer.h"
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"

namespace Testing {
namespace {

using namespace Quorvane;
using RodedLocalization::T;

class MerchantTest : public RoomTest {
protected:
    // The bell has rung on the second day, and he is on his way.
    void SetUp() override {
        RoomTest::SetUp();
        Campaign().round = 2;
        // Both values have to be in place before the day ends. The wallet is so full that no price
        // decides whether a purchase goes through.
        Campaign().wallet = 1e9;
        player.EndDay();
    }

    static RodedGhostMerchant& Ghost() { return *Handle(FindComponent<RodedGhostMerchant>()); }
    static const std::string& CalendarLine() { return FindComponent<RodedTearCalendar>()->front.merchant->text; }

    void WaitForTrade() {
        player.WaitUntil([] { return Ghost().Ready(); }, "the merchant");
    }

    // Does not check that anything was bought, so it serves for refused purchases too. The index
    // counts the merchant's items, which the tests take to be in the same order as the campaign's
    // offers.
    void Buy(int index) {
        player.Approach(Ghost().Items()[index]->GetTransform().Position());
        player.Interact();
        player.WaitUntilFree();
    }
};

TEST_F(MerchantTest, HeComesOnTheThirdDaySellsAndFadesAtTheBell) {
    WaitForTrade();
    ASSERT_EQ(Ghost().Items().size(), 4u);
    EXPECT_EQ(CalendarLine(), T("calendar.merchant_today"));

    // A copy, because the purchase changes the offer in the campaign.
    const RodedMerchantOffer sword = Campaign().merchantOffers[0];
    ASSERT_TRUE(sword.IsSword());
    const double wallet = Campaign().wallet;
    player.Approach(Ghost().Items()[0]->GetTransform().Position());
    EXPECT_TRUE(FindText(sword.Name()));
    Buy(0);
    ASSERT_TRUE(Room().Held());
    EXPECT_EQ(Room().Held()->grade, sword.grade);

    // The hand that would take a second sword is full.
    Buy(0);
    // The wallet was read before both attempts, so a second charge would show here as another
    // price missing.
    EXPECT_EQ(Campaign().wallet, wallet - sword.price);

    harness.Restart();
    player.StartGame();
    ASSERT_TRUE(Ghost().Ready());
    EXPECT_EQ(Campaign().merchantOffers[0].purchases, 1);

    player.Approach(Station::Bell);
    player.Interact();
    EXPECT_EQ(Ghost().Stage(), "FadingOut");
    harness.Run(1.3);
    EXPECT_FALSE(Ghost().Body());
    EXPECT_EQ(CalendarLine(), T("calendar.merchant_departed"));
}

// His materials are shared with every later visit, so the fade works on copies.
TEST_F(MerchantTest, HisFadeDimsHimWithoutTouchingTheSharedMaterials) {
    WaitForTrade();
    // Keeps the material alive next to a copy of its values from before the fade.
    struct Shared {
        std::shared_ptr<Material> material;
        Material before;
    };
    std::vector<Shared> shared;
    for (const Renderer* surface : Ghost().Body()->Owner().GetComponentsInChildren<Renderer>()) {
        for (const std::shared_ptr<Material>& material : surface->materials) {
            if (material) {
                shared.push_back({material, *material});
            }
        }
    }
    const std::vector<Light*> lights = Ghost().Body()->Owner().GetComponentsInChildren<Light>();
    ASSERT_FALSE(shared.empty());
    ASSERT_FALSE(lights.empty());
    const float brightness = lights.front()->intensity;

    // The lights are held by plain pointers, so the run must end while his body still exists. The
    // first test finds it gone after 1.3 seconds.
    Ghost().Depart();
    harness.Run(0.6);
    for (const auto& [material, before] : shared) {
        EXPECT_EQ(*material, before) << material->name;
    }
    EXPECT_LT(lights.front()->intensity, 0.8f * brightness);
}

TEST_F(MerchantTest, TheLastSaleSendsHimAway) {
    WaitForTrade();
    for (RodedMerchantOffer& offer : Campaign().merchantOffers) {
        // Leaves only the first offer open, and that only if it is a sword. With a stock of one,
        // buying it empties the shop.
        offer.sold = !offer.IsSword() || &offer != &Campaign().merchantOffers[0];
        offer.stock = 1;
    }
    Buy(0);
    player.WaitUntil([] { return !Ghost().Visiting(); }, "the merchant to go");
    // Restoring the trade must not bring back a merchant who has sold out.
    Ghost().RestoreTrading();
    EXPECT_FALSE(Ghost().Visiting());
}

TEST_F(MerchantTest, ADepartureCutsAnArrivalShort) {
    Ghost().ResetVisit();
    Room().StartRoutine(Ghost().Arrive());
    // One frame lets the arrival get under way. If it ran on beside the departure, it could still
    // change the stage or leave objects under him.
    harness.Step();
    Ghost().Depart();
    harness.Run(6);
    EXPECT_EQ(Ghost().Stage(), "Absent");
    EXPECT_THAT(Ghost().GetTransform().Children(), testing::IsEmpty());
}

TEST_F(MerchantTest, AnIdFromTheSaveReachesNoModelOutsideTheCatalogue) {
    problemsExpected = true;
    Campaign().merchantOffers[0].id = "../Workshop/Anvil";
    Ghost().RestoreTrading();
    // The item keeps its place in the list but has no collider.
    EXPECT_FALSE(Ghost().Items()[0]->Owner().GetComponent<Collider>());
    EXPECT_THAT(harness.Problems(), testing::Each(testing::HasSubstr("Missing merchant model")));
}

}  // namespace
}  // namespace Testing

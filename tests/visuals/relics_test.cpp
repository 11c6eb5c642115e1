/*
 * Puts relics on the desk or in the shop of a simulated room and checks how their models react to
 * the campaign, the sword on the anvil and resolved strikes. Own leaves the run with one relic and
 * returns its live model; the tests then change the state, step the harness and read the counter,
 * pins, scale or rotors. The first test instead goes through the item table and checks the
 * portrait and model that belong to each entry.
 */
#include "engine/render/materials/texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "harness/room_fixture.h"
#include "model/rules/economy.h"
#include "visuals/relics/reactive_relic_visual.h"
#include "workshop/item_slot.h"

namespace Quorvane {
namespace {

class Relics : public Testing::RoomTest {
protected:
    /// Makes it the run's only relic, and returns its model on the desk.
    RodedReactiveRelicVisual& Own(const std::string& id) {
        DropRelics();
        Campaign().relics[0].id = id;
        Campaign().relics[0].rank = 1;
        Room().RefreshDisplays();
        // The display is refreshed first and then given two frames, so that the slot has its model
        // when it is read below.
        harness.Step(2);
        return *Room().deskSlots[0]->ItemVisual()->GetComponent<RodedReactiveRelicVisual>();
    }

    static std::string Counter(const RodedReactiveRelicVisual& relic) {
        return relic.Owner().GetComponentInChildren<WorldText>()->text;
    }

    static auto ChargesShown(const RodedReactiveRelicVisual& relic) {
        // Tests the charge's own active flag, so a hidden parent would not change the count.
        return std::ranges::count_if(relic.charges, [](const auto& charge) { return charge->Owner().ActiveSelf(); });
    }
};

TEST_F(Relics, EveryItemHasAPortraitAndAModelThatFitsASlot) {
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        SCOPED_TRACE(item.id);
        EXPECT_TRUE(Resources::Load<Texture>("Zerur/RelicPortraits/" + item.id));
        const auto model = Resources::Load<Template>(item.ModelPath());
        ASSERT_TRUE(model);
        // Starts empty so that the first part sets the box; starting from a box at the origin
        // would stretch it there and hide a model that floats.
        std::optional<Bounds> bounds;
        for (const MeshRenderer* part : Instantiate(*model).GetComponentsInChildren<MeshRenderer>()) {
            Include(bounds, part->WorldBounds());
        }
        ASSERT_TRUE(bounds);
        EXPECT_NEAR(bounds->Min().y, 0, 0.005f);
        EXPECT_LE(bounds->Size().x, 0.26f);
        EXPECT_LE(bounds->Size().y, 0.28f);
    }
}

TEST_F(Relics, TheDollShowsItsTicketsOnTheDeskAndAllItsPinsInTheShop) {
    const RodedReactiveRelicVisual& doll = Own("grudge");
    EXPECT_EQ(Counter(doll), "");
    EXPECT_EQ(ChargesShown(doll), 0);

    // The campaign is changed without another refresh of the desk, so the doll has to pick up the
    // new count by itself within the steps below.
    Campaign().grudgeTickets = 2;
    Room().shopSlots[0]->SetRelic(RodedEconomy::Item("grudge"));
    harness.Step(2);
    EXPECT_EQ(Counter(doll), "+2");
    EXPECT_EQ(ChargesShown(doll), 2);
    const SceneObject& offer = *Room().shopSlots[0]->ItemVisual();
    // An offer carries no counter and shows its three pins, while the doll on the desk shows two
    // for its two tickets.
    EXPECT_FALSE(offer.GetComponentInChildren<WorldText>());
    EXPECT_EQ(ChargesShown(*offer.GetComponent<RodedReactiveRelicVisual>()), 3);
}

TEST_F(Relics, TheMaskSwellsOnlySoFarAndOnlyForTheSwordOnTheAnvil) {
    const RodedReactiveRelicVisual& mask = Own("rage");
    player.BringToAnvil().effects.heldGreatLevels = 20;
    harness.Step(1);
    EXPECT_EQ(Counter(mask), "+20");
    // The counter reports the full 20 levels, but the scale must stop at 1.156.
    EXPECT_NEAR(mask.moving->LocalScale().x, 1.156f, 1e-4f);

    player.LeaveAnvil(true);
    EXPECT_EQ(Counter(mask), "");
    EXPECT_FLOAT_EQ(mask.moving->LocalScale().x, 1);
}

TEST_F(Relics, GearsRaceOnlyWhenTheirRelicTakesEffect) {
    const RodedReactiveRelicVisual& gear = Own("gear");
    // Raises a proc for the given item and returns how far the tip of the rotor's up axis moves in
    // five frames.
    const auto turnAfter = [&](const std::string& item) {
        RodedStrikeResult result;
        result.procs.emplace_back().item = item;
        const Vector3 before = gear.rotors[0]->LocalRotation() * kUp;
        Room().StrikeResolved.Raise(result);
        harness.Step(5);
        return (gear.rotors[0]->LocalRotation() * kUp - before).Length();
    };
    // Measured before the gear's own proc, so that no race it started can still be running and
    // raise the idle figure.
    const float idle = turnAfter("coin");
    EXPECT_GT(idle, 0);
    EXPECT_GT(turnAfter("gear"), 8 * idle);
}

}  // namespace
}  // namespace Quorvane

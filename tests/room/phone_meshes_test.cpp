/*
 * Checks on a phone that models give up the readable copy of their meshes once drawn, while
 * bounds, aiming and the hammer's contact point go on working without it. It is one long test
 * whose order matters: a relic on the desk is drawn and examined first, then a form on the anvil
 * is measured, drawn, taken away and brought back. Meshes that colliders are built from are the
 * exception and must stay readable.
 */
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "harness/room_fixture.h"
#include "look/mobile_memory.h"
#include "sword/body/weapon_geometry.h"
#include "sword/weapon_model.h"
#include "workshop/item_slot.h"

namespace Quorvane {
namespace {

class PhoneMeshesTest : public Testing::RoomTest {
protected:
    PhoneMeshesTest() : RoomTest({.platform = Platform::Phone, .screen = {2400, 1080}}) {}

    static std::vector<const MeshRenderer*> PartsOf(const RodedMobileMeshMemory& model) {
        std::vector<const MeshRenderer*> parts;
        // Inactive parts are included, because a hidden part holds its mesh as well.
        model.Owner().ForEachComponentInChildren<MeshRenderer>(
            Search::IncludeInactive, [&](const MeshRenderer& part) { parts.push_back(&part); });
        return parts;
    }
};

TEST_F(PhoneMeshesTest, TheModelsThatAskForItGiveUpTheirMeshDataOnceDrawnAndPlayGoesOn) {
    const std::vector<RodedMobileMeshMemory*> models = FindComponents<RodedMobileMeshMemory>();
    ASSERT_FALSE(models.empty()) << "No model in the room lets go of its meshes.";
    EXPECT_GT(RodedMobileMeshMemory::ReleasedMeshes(), 0);

    // The relic that was chosen at the start lies on the desk.
    const RodedMobileMeshMemory* relic = nullptr;
    for (const RodedMobileMeshMemory* model : models) {
        const Transform* slot = model->GetTransform().Parent();
        // The slot as parent tells a relic on a slot from other models. One without renderers is
        // passed over, since the first part is taken below. With several, the last one found is
        // used, and any would do.
        if (slot && slot->Owner().GetComponent<OrnakItemSlot>() && !PartsOf(*model).empty()) {
            relic = model;
        }
    }
    ASSERT_TRUE(relic) << "No relic lies on the desk.";
    const MeshRenderer& part = *PartsOf(*relic).front();
    // Taken before the drawing below, to be compared exactly afterwards.
    const Bounds drawnBounds = part.WorldBounds();
    // Looking at the relic and stepping a frame puts it in view, so that the drawing really
    // includes it.
    player.LookAt(drawnBounds.center);
    harness.Step();
    harness.Graphics().DrawOffscreen();

    for (const RodedMobileMeshMemory* model : models) {
        for (const MeshRenderer* each : PartsOf(*model)) {
            EXPECT_FALSE(each->mesh->IsReadable()) << each->Owner().Name();
        }
    }
    // The vertices are gone, but the bounds and the submeshes, which drawing and culling need,
    // must remain.
    EXPECT_TRUE(part.mesh->Data().positions.empty()) << "The drawn relic still holds its vertices.";
    EXPECT_EQ(part.WorldBounds(), drawnBounds);
    EXPECT_GT(part.mesh->SubmeshCount(), 0u);
    const Vector3 eye = Room().view->GetTransform().Position();
    // Triggers count too, within five units of the eye. The collider may sit above or below the
    // relic in the hierarchy, so both directions are accepted.
    const std::optional<RayHit> aimed =
        Physics::Raycast({eye, (drawnBounds.center - eye).Normalized()}, 5, Colliders::SolidAndTriggers);
    ASSERT_TRUE(aimed);
    EXPECT_TRUE(relic->GetTransform().IsUnder(&aimed->collider->GetTransform()) ||
                aimed->collider->GetTransform().IsUnder(&relic->GetTransform()))
        << aimed->collider->Owner().Name();

    // Whatever builds a collider from its mesh keeps the mesh whole.
    for (const MeshCollider* collider : FindComponents<MeshCollider>(Search::IncludeInactive)) {
        if (const auto* renderer = collider->Owner().GetComponent<MeshRenderer>()) {
            EXPECT_TRUE(renderer->mesh->IsReadable()) << collider->Owner().Name();
        }
    }

    // A form lets go of its meshes once the anvil has measured where the hammer lands on it, and the hammer lands there
    // again at its next stay on the anvil, with nothing left to measure.
    OrnakSword& sword = player.BringToAnvil();
    sword.grade = sword.highestVisualGrade = 20;
    // The second gives the form time to appear and the anvil time to measure it. The drawing comes
    // after that, because the measuring needs the vertices.
    harness.Run(1);
    harness.Graphics().DrawOffscreen();
    const Vector3 landing = Room().strikeContact->Position();
    const Transform& form = sword.ShownModel()->GetTransform();
    RodedWeaponGeometry::ForEachSolid(form, Search::ActiveOnly, [](const MeshRenderer& part) {
        EXPECT_FALSE(part.mesh->IsReadable());
        EXPECT_TRUE(part.mesh->Data().positions.empty());
    });
    // The sword is taken off, dropped and left to settle, so that the anvil has to place the
    // contact afresh on a form whose vertices are gone.
    player.LeaveAnvil(true);
    player.Drop();
    player.WaitUntil([&] { return sword.body->IsAsleep(); }, "the sword to settle");
    player.PickUp(sword);
    player.Use(Station::Anvil);
    harness.Run(1);
    EXPECT_LT(Distance(Room().strikeContact->Position(), landing), 1e-4f);
    // The landing must differ from the contact point kept in the model, or the match above could
    // come from that point and not from the measured one.
    EXPECT_NE(landing, form.PointToWorld(form.Owner().GetComponent<RodedWeaponModel>()->contactInModel));
    // A whole blow must still go through without the mesh data.
    Strike(RodedOutcome::Hold);
}

}  // namespace
}  // namespace Quorvane

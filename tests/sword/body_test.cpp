/*
 * Checks what is measured from a model's solid body, namely its bounds, its collision slices and
 * the pickup boxes of a sword, and then what a sword gives back to its workbench. AddModel builds
 * a weapon out of cubes, so the expected sizes can be worked out by hand from the numbers given
 * there. The later tests hang such a model, or a loaded form, on a sword and read the result off
 * its colliders or the bench.
 */
#include "sword/body/sword_collision.h"
#include "sword/body/weapon_geometry.h"
#include "sword/rigs/seafood_presentation.h"
#include "sword/sword_fixture.h"

namespace Quorvane {
namespace {

class SpinningRig final : public FormRig {
public:
    Handle<Transform> rotor;

    // Pushes whatever rotor points to at that moment, so the test sets rotor before it calls Fit.
    void ListMovingParts(std::vector<Transform*>& parts) const override { parts.push_back(rotor.Get()); }
};

Transform& AddBlock(Transform& parent, Vector3 center, Vector3 size) {
    Transform& block = CreatePrimitive(Primitive::Cube, &parent).GetTransform();
    block.SetLocalPosition(center);
    block.SetLocalScale(size);
    return block;
}

/// A blade from 0 to 2 with a guard at its foot, and two large things that are not solid.
Transform& AddModel(Transform* parent = nullptr) {
    Transform& model = CreateObject("Model", parent).GetTransform();
    Transform& visual = CreateObject("Visual", &model).GetTransform();
    Transform& body = CreateObject("Body", &visual).GetTransform();
    AddBlock(body, {0, 1, 0}, {0.2f, 2, 0.01f});
    AddBlock(body, {0, 0.1f, 0}, {1, 0.2f, 0.1f});
    // This cube lies outside Body and the next one carries a RodedWeaponEffect. If either were
    // counted, the bounds would grow to 9.
    AddBlock(visual, {}, Vector3::Uniform(9));
    AddBlock(body, {}, Vector3::Uniform(9)).Owner().AddComponent<RodedWeaponEffect>();
    return model;
}

TEST_F(SwordTest, SlicesFollowTheSolidBodyAlone) {
    Transform& model = AddModel();
    // Sizes are in the model's own space, so halving the model still leaves the blade 2 high, and
    // 0.48 / 2 gives the merchant's scale of 0.24.
    model.SetLocalScale(Vector3::Uniform(0.5f));
    EXPECT_TRUE(SamePosition(RodedWeaponGeometry::BoundsIn(model).Size(), {1, 2, 0.1f}));
    EXPECT_FLOAT_EQ(RodedWeaponGeometry::Top(model), 2);
    EXPECT_FLOAT_EQ(RodedWeaponGeometry::MerchantScale(RodedWeaponGeometry::BoundsIn(model), 0.48f), 0.24f);

    // Four slices of a height of 2 are 0.5 each. The lowest takes in the guard, 1 wide and 0.1
    // deep. The third holds the blade alone, whose depth of 0.01 is raised to 0.025.
    const std::vector<Bounds> slices = RodedSwordCollision::BakeCollisionSlices(model, 4);
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_TRUE(SamePosition(slices[0].Size(), {1, 0.5f, 0.1f}));
    EXPECT_TRUE(SamePosition(slices[2].Size(), {0.2f, 0.5f, 0.025f}));
    // The number of slices is held between 1 and 24.
    EXPECT_EQ(RodedSwordCollision::BakeCollisionSlices(model, 40).size(), 24u);
    EXPECT_EQ(RodedSwordCollision::BakeCollisionSlices(model, 0).size(), 1u);
}

TEST_F(SwordTest, AnUnmeasuredModelGetsSixSlabsAndABoxForEachMovingPart) {
    OrnakSword& sword = AddSword();
    Transform& model = AddModel(&sword.GetTransform());
    Transform& rotor = AddBlock(*RodedWeaponGeometry::Body(model), {3, 1, 0}, kUnitScale);
    model.Owner().AddComponent<SpinningRig>().rotor = &rotor;
    Transform& tassel = AddBlock(*RodedWeaponGeometry::Body(model), {-3, 1, 0}, kUnitScale);
    model.Owner().AddComponent<Seafood::SeafoodPresentation>().tassels = {&tassel};
    RodedSwordCollision::Fit(sword, model.Owner());
    harness.Step();

    const auto count = [&](auto&& test) { return std::ranges::count_if(sword.PickupColliders(), test); };
    EXPECT_EQ(count([](Handle<Collider> box) { return box->ActiveAndEnabled(); }), 0);
    sword.SetPlace(OrnakSword::Place::Tribute);
    // Six slabs, one box for the rotor and one for the tassel. On the rack they are all off, and
    // as a tribute they are on as triggers.
    EXPECT_EQ(count([](Handle<Collider> box) { return box->ActiveAndEnabled() && box->isTrigger; }), 8);
    // The rotor spans x from 2.5 to 3.5. Just one box reaches past 1, so no slab was stretched to
    // take the rotor in.
    EXPECT_EQ(count([](Handle<Collider> box) { return box->WorldBounds().Max().x > 1; }), 1);
    EXPECT_EQ(count([](Handle<Collider> box) { return box->WorldBounds().Min().x < -1; }), 1);
}

TEST_F(SwordTest, TheRoomGetsBackItsContactAndItsCameraAfterAnyNumberOfForms) {
    Supply("roded/Forms");
    BareWorkbench& bench = AddWorkbench();
    const WorkCamera camera = bench.camera = {{0, 0.1f, 0}, 10, 61};
    bench.strikeContact->SetPosition(kUp);
    OrnakSword& sword = AddSword();
    bench.onAnvil = &sword;
    sword.SetPlace(OrnakSword::Place::Anvil);
    // The sword stays on the anvil while its grade changes. Had a later form saved the pose that
    // an earlier one set, the comparisons at the end would fail.
    for (const int grade : {0, 2, 4}) {
        sword.grade = grade;
        harness.Run(0.3);
        EXPECT_EQ(bench.camera.lookPitch, 19);
        EXPECT_NE(bench.strikeContact->Position(), kUp);
    }

    sword.Owner().SetActive(false);
    EXPECT_EQ(bench.camera, camera);
    EXPECT_EQ(bench.strikeContact->Position(), kUp);
}

}  // namespace
}  // namespace Quorvane

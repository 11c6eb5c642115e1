/*
 * Draws single cubes and reads back pixels, materials and outline lists to check how the look
 * treats scenery. The fixture puts the look and its outline features on one object, so the tests
 * can switch between hulls, edge detection, the illustration style and the selection rim. Changes
 * to the scene take effect in a step or a draw, which is why one of them usually stands between a
 * change and its check.
 */
#include "look/scene_look.h"

#include "engine/render/graphics.h"
#include "engine/render/picture_fixture.h"
#include "look/illustration_outline.h"
#include "look/illustration_style.h"
#include "look/ink_outline.h"
#include "look/interaction_outline.h"
#include "look/visual_registration.h"

namespace Quorvane {
namespace {

using Testing::LooksLike;

// Marks a model whose materials the look must leave alone.
struct Blade final : Component, KeepsOwnMaterials {};

class SceneLook : public Testing::PictureTest {
protected:
    static constexpr Color kPaper{0.7f, 0.7f, 0.7f};

    SceneLook() {
        // Ink is a share of the picture's height, so it takes a tall picture to give it a whole pixel.
        harness.Resize({kSide * 2, 720});
        camera.orthographicSize = 0;
        camera.background = kPaper;
        look.fallbackShader = Shader::Find("Quorvane/ReroroSurface");
        look.Owner().AddComponent<ReroroOutlineFeature>();
        // Green tells these lines from the dark ink of the hulls.
        look.Owner().AddComponent<RodedAnimeEdgeDetection>().color = kGreen;
        look.Owner().AddComponent<OstrelOutlineFeature>();
    }

    static MeshRenderer& Spawn(std::shared_ptr<Material> material = Material::Lit(), Transform* parent = nullptr) {
        MeshRenderer& cube = RodedVisualRegistration::CreatePrimitive(Primitive::Cube, parent);
        cube.SetMaterial(std::move(material));
        // Half the cube's depth in front of this lies its front face, at z 2 with its upper edge
        // at y 0.5. The heights probed by the tests, such as 0.502 and 0.497, are measured from
        // that edge.
        cube.GetTransform().SetPosition({0, 0, 2.5f});
        return cube;
    }

    bool Listed(const Renderer& renderer) const {
        return ReroroSceneLook::GetOutlineRenderers(&camera).contains(&renderer);
    }

    /// Draws, and gives the colour just above a spawned cube.
    Color Rim() {
        Draw();
        return At(0, 0.502f, 2);
    }

    // Created by a member initialiser, so it exists when the constructor's body adds the features
    // to its owner.
    ReroroSceneLook& look = CreateObject("Look").AddComponent<ReroroSceneLook>();
};

TEST_F(SceneLook, SwapsSceneryMaterialsButNotASwordsAndPutsThemBack) {
    const auto wood = Material::Lit(kRed, "Wood");
    MeshRenderer& table = Spawn(wood);
    MeshRenderer& steel = Spawn(wood, &CreateObject("Sword").AddComponent<Blade>().GetTransform());
    harness.Step();
    // The table wears a temporary copy: the name differs, the colour is carried over, and the
    // original returns once the look is switched off.
    EXPECT_EQ(table.GetMaterial()->name, "Wood / Rodivo transient");
    EXPECT_EQ(table.GetMaterial()->GetColor("_BaseColor"), kRed);
    EXPECT_EQ(steel.GetMaterial(), wood);
    EXPECT_TRUE(Listed(table) && Listed(steel));
    EXPECT_EQ(look.FullRendererScanCount(), 1);

    look.lookEnabled = false;
    harness.Step();
    EXPECT_EQ(table.GetMaterial(), wood);
    EXPECT_FALSE(Listed(table));
}

TEST_F(SceneLook, OnlySolidAndFullyVisibleSurfacesTakeInk) {
    const auto glass = Material::Lit();
    glass->MakeTransparent();
    // None of these materials gets a cube listed when it is the only one.
    for (const auto& material : {glass, Material::Lit(kWhite, "Chain link"), Flat(kRed)}) {
        EXPECT_FALSE(Listed(Spawn(material)));
    }

    MeshRenderer& mixed = Spawn();
    // One submesh that takes ink is enough to list the renderer, and the ink is then decided for
    // each submesh. The chain link takes it here, although a cube made of that material alone is
    // not listed.
    mixed.materials = {Material::Lit(), glass, Material::Lit(kWhite, "INK"), Material::Lit(kWhite, "Chain link")};
    EXPECT_TRUE(Listed(mixed));
    for (std::size_t submesh = 0; const bool inked : {true, false, false, true}) {
        EXPECT_EQ(ReroroOutlineFeature::TakesInk(mixed, submesh++), inked);
    }
    // The override touches submesh 0 alone and leaves its material as it was; half visibility is
    // enough to lose the ink.
    mixed.Properties(0).SetFloat("_Visibility", 0.5f);
    EXPECT_FALSE(ReroroOutlineFeature::TakesInk(mixed, 0));
}

TEST_F(SceneLook, WhatWasHiddenWhenRegisteredGetsItsInkOnceShown) {
    MeshRenderer& form = Spawn();
    form.SetEnabled(false);
    // Lets the look handle the cube while it is hidden, so the later check is about showing it and
    // not about registering it.
    harness.Step(2);
    EXPECT_THAT(Rim(), LooksLike(kPaper));

    form.SetEnabled(true);
    // The paper has a red of 0.7, so a value this low must come from the ink.
    EXPECT_LT(Rim().r, 0.2f);
}

TEST_F(SceneLook, NewChildrenJoinAndDestroyedVisualsLeave) {
    MeshRenderer& root = Spawn();
    harness.Step();
    // Made without the registration, so the look has to find it beneath its registered parent.
    const MeshRenderer& child = CreatePrimitive(Primitive::Cube, &root.GetTransform());
    harness.Step();
    EXPECT_TRUE(Listed(child));

    // Takes the child along with the root, so nothing may stay listed.
    DestroyOwner(&root);
    harness.Step();
    EXPECT_TRUE(ReroroSceneLook::GetOutlineRenderers(&camera).empty());
}

TEST_F(SceneLook, InkHullsLeaveTheDepthToWhatIsDrawnAfterThem) {
    // Glass behind the cube, which is drawn after the hulls and must still show beside the cube's edge.
    const auto glass = Flat(kBlue);
    glass->MakeTransparent();
    Spawn();
    Place(Primitive::Quad, {0, 0, 4}, glass, 4);
    EXPECT_THAT(Rim(), LooksLike(kBlue));
}

TEST_F(SceneLook, AnimeLightingTradesHullsForEdgeDetection) {
    Spawn();
    look.animeLighting = true;
    // Paper has equal red and green, so a clear lead of green can only come from the edge
    // detection.
    EXPECT_GT(Rim().g, Rim().r + 0.2f);

    // Turns off the edge lines as well, not just the hulls.
    look.outlines = false;
    EXPECT_THAT(Rim(), LooksLike(kPaper));
    EXPECT_EQ(Graphics::Globals().GetFloat("_RodedAnimeEnabled"), 0) << "The switches hold only while a camera draws.";
}

TEST_F(SceneLook, ServesAPreviewCameraOnlyOnceRegistered) {
    camera.kind = Camera::Kind::Preview;
    EXPECT_FALSE(ReroroSceneLook::EnabledForCamera(&camera));
    ReroroSceneLook::RegisterPreviewCamera(&camera);
    EXPECT_TRUE(ReroroSceneLook::EnabledForCamera(&camera));
}

TEST_F(SceneLook, IllustrationStyleDrawsLinesAndGradesWhileEnabled) {
    // Without the look's own outlines, the dark pixels below must come from the illustration
    // style.
    look.outlines = false;
    Spawn();
    auto& style = camera.Owner().AddComponent<OstrelIllustrationStyle>();
    style.outlineThickness = 3;
    Draw();
    // This line lies just inside the cube's edge, whereas the hulls' ink lies just outside. At 0.4
    // the face is clear again.
    EXPECT_LT(At(0, 0.497f, 2).r, 0.4f);
    EXPECT_GT(At(0, 0.4f, 2).r, 0.4f);
    EXPECT_THAT(At(0, 2), LooksLike(kPaper));
    EXPECT_EQ(Graphics::Globals().GetFloat("_OstrelScreenLUT"), 0);

    style.SetEnabled(false);
    // With blue in each entry, grading turns even the paper blue. It is set while the style is
    // disabled, so the next check shows that a disabled style does not grade.
    style.lut = std::make_shared<Texture>(Image(2, 4, kBlue), Texture::Shape::Volume);
    EXPECT_THAT(Rim(), LooksLike(kPaper));

    style.SetEnabled(true);
    EXPECT_THAT(Rim(), LooksLike(kBlue));
    EXPECT_EQ(Graphics::Globals().GetFloat("_OstrelScreenLUT"), 1);
}

TEST_F(SceneLook, SelectionRimsItsTargetAndFollowsASwappedModel) {
    Transform& sword = CreateObject("Sword").GetTransform();
    auto& selection = look.Owner().AddComponent<RodedInteractionOutline>();
    selection.Select(&sword);
    // Joins the target after it was selected, so the selection does not know this part yet.
    Spawn(Flat(kBlue), &sword);
    selection.Select(&sword);
    harness.Step();
    EXPECT_THAT(Rim(), LooksLike(kPaper)) << "Selecting it again does not look for new parts.";

    // A dark stroke lines the target within the bright rim, which would otherwise melt into a target of brass.
    selection.RefreshSword(&sword);
    harness.Step();
    // Going outwards from the edge at 0.5, the dark stroke comes first, at 0.502, and the bright
    // rim follows at 0.51. The middle of the target stays uncovered.
    EXPECT_LT(Rim().r, 0.3f);
    EXPECT_GT(At(0, 0.51f, 2).r, 0.85f);
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));

    selection.Select(nullptr);
    harness.Step();
    EXPECT_THAT(Rim(), LooksLike(kPaper));
}

}  // namespace
}  // namespace Quorvane

/*
 * Tests what the renderer is fed: built-in meshes, materials and textures read from files, volumes
 * that blend their settings, and the camera's way between screen and world. Apart from the mesh
 * test, each builds an `EngineHarness` first, since objects, shaders and logged problems live in
 * the engine that it sets up. Nothing is drawn here; the results are read straight from the
 * objects.
 */
#include <gmock/gmock.h>

#include "engine/core/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh_weld.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/volume.h"
#include "harness/engine_harness.h"

namespace Engine {
namespace {

using testing::HasSubstr;

TEST(Primitives, FaceOutwardAndWeldIntoClosedShells) {
    for (const Primitive shape : {Primitive::Cube, Primitive::Sphere, Primitive::Cylinder, Primitive::Capsule}) {
        const MeshData& data = PrimitiveMesh(shape)->Data();
        ASSERT_TRUE(data.IsConsistent());
        MeshWeld weld;
        weld.Build(data);
        for (std::uint32_t i = 0; i < data.VertexCount(); ++i) {
            // The weld joins corners that share a place and gives them one normal. At a cube's
            // corner an even mean of three faces has a dot product of 0.577 with each, just above
            // the limit, while a face turned inward would fall below it.
            ASSERT_GT(Dot(weld.Normals()[weld.Representative(i)], data.normals[i]), 0.5f) << PrimitiveMesh(shape)->name;
            ASSERT_GT(Dot(data.positions[i], data.normals[i]), 0);
        }
    }
}

TEST(Material, KeepsItsValuesAcrossShadersAndFallsBackOnDefaults) {
    const Testing::EngineHarness harness;
    const auto material = Material::Decode({"Art/Glass", ".material", R"({
        "transparent": true, "values": {"_BaseColor": [0.5, 0.25, 1], "_Metallic": 0.75}})"});
    EXPECT_EQ(material->name, "Glass");
    EXPECT_EQ(material->Queue(), RenderQueue::kTransparent);
    // The file gives no `_Smoothness`, so this is the default of the shader that the material has
    // at this point.
    EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), 0.3f);

    material->shader = Shader::Find(kUnlitShader);
    EXPECT_EQ(material->GetColor("_BaseColor"), (Color{0.5f, 0.25f, 1}));
    EXPECT_EQ(material->GetFloat("_Metallic"), 0.75f);
    EXPECT_FALSE(material->Has("_Smoothness"));
}

TEST(RenderAssets, MalformedFilesAreLoggedWithTheirPaths) {
    const Testing::TemporaryFolder assets;
    // A PNG's signature and header take 33 bytes, so a cut at 40 leaves a readable header and
    // breaks off in the chunk after it.
    assets.Write("Cut.png", Image(8, 8, kWhite).ToPng().substr(0, 40));
    assets.Write("Square.cube.png", Image(8, 8, kWhite).ToPng());
    assets.Write("Lost.shader", "#include \"Nowhere.glsl\"");
    assets.Write("Terse.shader", "#blend");
    assets.Write("Orphan.material", R"({"shader": "Nothing"})");
    const Testing::EngineHarness harness({.assetFolder = assets.Path()});
    EXPECT_FALSE(Resources::Load<Texture>("Cut"));
    EXPECT_FALSE(Resources::Load<Texture>("Square"));
    EXPECT_FALSE(Shader::Find("Lost"));
    EXPECT_FALSE(Shader::Find("Terse"));
    EXPECT_FALSE(Resources::Load<Material>("Orphan"));
    EXPECT_THAT(harness.Problems(),
                testing::ElementsAre(HasSubstr("Cut.png"), HasSubstr("Square.cube.png"), HasSubstr("Lost.shader"),
                                     HasSubstr("Terse.shader"), HasSubstr("Orphan.material")));
}

TEST(Volume, BlendsByPriorityAndLeavesTheSharedProfileAlone) {
    const Testing::EngineHarness harness;
    Volume& high = CreateObject("High").AddComponent<Volume>();
    Volume& low = CreateObject("Low").AddComponent<Volume>();
    // Both volumes start from one profile. `low` gives intensity 1, and `high` at half weight goes
    // halfway to 3: 1 + (3 - 1) * 0.5 = 2. Its new bloom sets no threshold, so the 2 from below
    // stays.
    low.sharedProfile = std::make_shared<VolumeProfile>(VolumeProfile{.bloom = {.intensity = 1, .threshold = 2}});
    high.sharedProfile = low.sharedProfile;
    high.priority = 35;
    high.weight = 0.5f;
    high.OwnProfile().bloom = {.intensity = 3};
    EXPECT_EQ(Volume::Blend().bloom.intensity, 2);
    EXPECT_EQ(Volume::Blend().bloom.threshold, 2);

    high.SetEnabled(false);
    // Still 1, so `OwnProfile` gave `high` a copy and the edit did not reach the profile that
    // `low` uses.
    EXPECT_EQ(Volume::Blend().bloom.intensity, 1);
}

TEST(Camera, RaysAndScreenPointsAgree) {
    const Testing::EngineHarness harness;
    Camera& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPose({{1, 2, 3}, Quaternion::Euler(20, 130, 5)});
    camera.viewport = {0, 0.2f, 1, 0.6f};
    const Vector3 point = camera.ScreenRay({900, 300}).At(7);
    EXPECT_NEAR(camera.WorldToScreen(point).x, 900, 0.1f);
    EXPECT_NEAR(camera.WorldToScreen(point).y, 300, 0.1f);
    EXPECT_TRUE(camera.ViewFrustum().Intersects({point, {}}));
    // The viewport starts a fifth of the way up the screen, so row 100 lies under it although it
    // is on the screen.
    EXPECT_FALSE(camera.ViewFrustum().Intersects({camera.ScreenRay({900, 100}).At(7), {}}));
    EXPECT_LT(camera.WorldToViewport(camera.ScreenRay({900, 300}).At(-7)).z, 0);
}

}  // namespace
}  // namespace Engine

/*
 * Photographs the imported sample from the front and from behind and compares single pixels, which
 * shows errors in mirroring, winding or texture direction that numbers alone might hide.
 */
#include <gmock/gmock.h>

#include "engine/assets/model_importer.h"
#include "engine/assets/sample_model.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "harness/engine_harness.h"

namespace Engine {
namespace {

constexpr int kSide = 64;

// A modelling program shows the sample's front from +z, with +x to the right. So must we, from the same side.
TEST(ImportedPicture, LooksAsItWasModelledAndHasNoBack) {
    Testing::EngineHarness harness;
    GraphicsContext& graphics = harness.Graphics();
    Instantiate(*ImportModel({"Sample", ".glb", Testing::SampleModel().Bytes()}));
    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.orthographicSize = 2;
    // Keeps the colours as drawn, since black is compared exactly.
    camera.postProcessing = false;

    camera.GetTransform().SetPose({{0, 0, 3}, Quaternion::Euler(0, 180, 0)});
    const Image front = graphics.Photograph(camera, kSide, kSide);
    // The view is 4 units wide, so a unit covers 16 pixels: 1.1 to the right falls in column 49,
    // and 0.75 up in row 44.
    const auto seen = [&](float right, float up) {
        return front.Pixel(FloorToInt((right + 2) / 4 * kSide), FloorToInt((up + 2) / 4 * kSide));
    };
    EXPECT_GT(seen(1.1f, 0.75f).r, 0.8f) << "the upright side is nearest the middle, and the texture's top is up";
    EXPECT_GT(seen(1.7f, 0.1f).b, 0.8f);
    // Just beyond the slanted edge. The next point is where a mirrored triangle would lie.
    EXPECT_EQ(seen(1.8f, 0.8f), kBlack);
    EXPECT_EQ(seen(-1.2f, 0.2f), kBlack);

    // From behind, not one pixel may be drawn.
    camera.GetTransform().SetPose({{0, 0, -3}, {}});
    EXPECT_TRUE(graphics.Photograph(camera, kSide, kSide).bytes == Image(kSide, kSide, kBlack).bytes);
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine

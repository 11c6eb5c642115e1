/*
 * Gives picture tests an engine, a graphics context, a camera and helpers to place shapes, draw
 * and read colours back. A test places objects, calls `Draw`, and then reads the stored picture
 * with `At`, so a change to the scene shows only after another `Draw`.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/mesh_renderer.h"
#include "harness/engine_harness.h"

namespace Testing {

MATCHER_P(LooksLike, expected, "looks like #" + expected.Hex()) {
    // About six steps of 255 in a channel. Alpha is not compared.
    constexpr float kTolerance = 0.025f;
    *result_listener << "it is #" << arg.Hex();
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <
           kTolerance;
}

/// A small square screen, and a camera at the origin that sees from -4 to 4 across and up, along z.
class PictureTest : public testing::Test {
protected:
    static constexpr int kSide = 128;
    static constexpr Engine::Color kRed{0.8f, 0, 0};
    static constexpr Engine::Color kGreen{0, 0.8f, 0};
    static constexpr Engine::Color kBlue{0, 0, 0.8f};

    PictureTest() { camera.orthographicSize = 4; }
    // A test that provokes problems must set `expectedProblems`, or it fails here. The harness is
    // still alive at this point.
    ~PictureTest() override { EXPECT_THAT(harness.Problems(), testing::SizeIs(expectedProblems)); }

    static std::shared_ptr<Engine::Material> Flat(Engine::Color color) {
        auto material = Engine::Material::Create(Engine::kUnlitShader);
        material->SetColor("_BaseColor", color);
        return material;
    }

    static Engine::MeshRenderer& Place(Engine::Primitive shape, Engine::Vector3 position,
                                       std::shared_ptr<Engine::Material> material, float scale = 1) {
        Engine::MeshRenderer& renderer = Engine::CreatePrimitive(shape);
        renderer.SetMaterial(std::move(material));
        renderer.GetTransform().SetPosition(position);
        renderer.GetTransform().SetLocalScale(Engine::Vector3::Uniform(scale));
        return renderer;
    }

    void Draw() { picture = graphics->Capture(); }

    /// The colour of the last picture where the camera sees this point.
    Engine::Color At(float x, float y, float z = 5) const {
        // With 128 pixels for 8 units, one unit is 16 pixels: x = 2 falls on column 96. `z`
        // matters once a test makes the view a perspective one.
        const Engine::Vector3 pixel = camera.WorldToScreen({x, y, z});
        return picture.Pixel(Engine::FloorToInt(pixel.x), Engine::FloorToInt(pixel.y));
    }

    EngineHarness harness{{.screen = {kSide, kSide}}};
    // Declared after the harness, so it is destroyed before it. It is optional so that a test can
    // replace or drop the context.
    std::optional<Engine::GraphicsContext> graphics{std::in_place};
    Engine::Camera& camera = Engine::CreateObject("Camera").AddComponent<Engine::Camera>();
    Engine::Image picture;
    std::size_t expectedProblems = 0;
};

}  // namespace Testing

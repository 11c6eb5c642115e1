/*
 * Gives physics tests a fresh engine with a floor and helpers that place boxes and flat meshes in
 * it. A test also fails at its end if the harness has gathered any problems, even when its own
 * checks passed.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh.h"
#include "harness/engine_harness.h"

namespace Testing {

/// An empty world with a floor whose top is at height 0.
class PhysicsFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(harness.Problems(), std::vector<std::string>{}); }

    static Engine::BoxCollider& AddBox(Engine::Vector3 position, Engine::Vector3 size,
                                       Engine::Quaternion rotation = {}) {
        auto& box = Engine::CreateObject("Box").AddComponent<Engine::BoxCollider>();
        box.size = size;
        box.GetTransform().SetPose({position, rotation});
        return box;
    }

    /// Level ground of two triangles, facing up.
    static Engine::MeshCollider& AddGround(float height, float halfWidth) {
        Engine::MeshData data;
        data.positions = {{-halfWidth, height, -halfWidth},
                          {-halfWidth, height, halfWidth},
                          {halfWidth, height, halfWidth},
                          {halfWidth, height, -halfWidth}};
        // The order of the corners decides which side is the front, and rays pass through the
        // back.
        data.AddQuad(0, 1, 2, 3);
        auto& ground = Engine::CreateObject("Ground").AddComponent<Engine::MeshCollider>();
        ground.mesh = std::make_shared<Engine::Mesh>(std::move(data));
        return ground;
    }

    // Declared before the floor, because members are built in this order and creating the floor
    // needs a running engine.
    EngineHarness harness;
    // Centered at -0.15 with a thickness of 0.3, which puts the top at exactly 0.
    Engine::BoxCollider& floor = AddBox({0, -0.15f, 0}, {20, 0.3f, 20});
};

}  // namespace Testing

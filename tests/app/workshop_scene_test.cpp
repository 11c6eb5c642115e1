/*
 * Loads the workshop and probes its geometry by moving the player's character controller directly
 * and by casting rays from the eye. Walk pushes the feet against the real colliders, CanStandAt is
 * built on Walk, and CanAim looks along one line; the tests combine them to check walls,
 * furniture, the work stand and what can be aimed at. All three move the same player, so each sets
 * the starting position itself and leaves the player where it ended.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"
#include "harness/game_harness.h"

namespace Quorvane {
namespace {

using namespace Engine;

constexpr float kHalfRoom = 2.85f;
constexpr float kReach = 2.05f;
constexpr Vector3 kEye{0, 1.72f, 0};
// The downward part of every frame's move, 1.8 a second at sixty frames, which holds the body to
// the floor.
constexpr Vector3 kFall{0, -0.03f, 0};

Vector3 Level(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

class WorkshopScene : public testing::Test {
protected:
    static Transform& Named(std::string_view name) {
        SceneObject* object = FindObject(name, Search::IncludeInactive);
        // Callers get a reference, so a missing object has to throw; the message then names what
        // the scene lacks.
        if (!object) {
            throw std::runtime_error(fmt::format("the workshop has no \"{}\"", name));
        }
        return object->GetTransform();
    }

    /// Heads straight for `goal` in sixty steps a second, and returns where the feet end.
    Vector3 Walk(Vector3 start, Vector3 goal, float speed, float seconds) {
        feet.SetPosition(start);
        for (int frame = 0; static_cast<float>(frame) < seconds * 60; ++frame) {
            const Vector3 left = Level(goal - feet.Position());
            // A step is never longer than the distance left, so the body does not overshoot the
            // goal and swing about it. At a speed of 1.9 a full step is about 0.032.
            body.Move(left.Normalized() * std::min(left.Length(), speed / 60) + kFall);
        }
        return feet.Position();
    }

    // A speed of 0 for 0.02 seconds makes two frames (0.02 * 60 = 1.2) in which only the fall
    // acts. If the colliders push the body sideways by a thousandth or more, the spot is taken.
    bool CanStandAt(Vector3 spot) { return Level(Walk(spot, spot, 0, 0.02f) - spot).Length() < 0.001f; }

    /// Whether the first thing in the line of sight from `spot` to `point` belongs to `target` and is within reach.
    bool CanAim(Vector3 spot, Vector3 point, const Transform& target) {
        feet.SetPosition(spot);
        // Triggers stop the ray as solid colliders do, so one that stands in front of the target
        // hides it.
        const auto hit = Physics::Raycast({spot + kEye, point - spot - kEye}, kReach, Colliders::SolidAndTriggers);
        return hit && hit->collider->GetTransform().IsUnder(&target);
    }

    // The order of these members matters: the harness has to load the scene before the player can
    // be found, and the body is read from the feet.
    Testing::GameHarness game{{.scene = "workshop"}};
    Transform& feet = Named("Player");
    CharacterController& body = *feet.Owner().GetComponent<CharacterController>();
};

TEST_F(WorkshopScene, LoadsWithoutComplaint) {
    game.Run(0.5);
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

TEST_F(WorkshopScene, ThePlayerCanNeitherLeaveNorClimb) {
    for (int yaw = 0; yaw < 360; yaw += 5) {
        // The goal lies 20 away, and four seconds at 1.9 would cover 7.6, well past the corners,
        // so it has to be the walls that end the walk.
        const Vector3 end = Walk({}, Quaternion::Euler(0, static_cast<float>(yaw), 0) * kForward * 20, 1.9f, 4);
        EXPECT_LT(std::max(std::abs(end.x), std::abs(end.z)), kHalfRoom - 0.2f) << yaw;
        EXPECT_NEAR(end.y, 0, 0.03f) << yaw;
    }
}

TEST_F(WorkshopScene, FurnitureStopsThePlayer) {
    // Half the depth of each piece as it is modelled.
    const std::pair<const char*, float> pieces[] = {{"Anvil", 0.3f},  {"Furnace", 0.85f},        {"Rack", 0.2f},
                                                    {"Desk", 0.34f},  {"13 / CRATES", 0.3f},     {"Bell", 0.3f},
                                                    {"Intake", 0.0f}, {"Vending cabinet", 0.25f}};
    for (const auto& [name, halfDepth] : pieces) {
        const Vector3 centre = Named(name).Position();
        // The nearest the body may come is half the piece's depth plus its own radius, less 0.01
        // of slack. A half depth of 0 asks only that the centre stay outside the body.
        EXPECT_GT(Level(Walk({}, centre, 1.9f, 3) - centre).Length(), halfDepth + body.radius - 0.01f) << name;
    }
}

TEST_F(WorkshopScene, TheWorkStandIsAStraightSlideFromWhereverTheAnvilCanBeUsed) {
    const Vector3 stand = Named("Work stand").Position();
    const Transform& anvil = Named("Anvil");
    int tried = 0;
    for (int column = -26; column <= 26; ++column) {
        for (int row = -26; row <= 6; ++row) {
            // The grid is in tenths: x runs from -2.6 to 2.6 and z from -2.6 to 0.6, 1749 spots in
            // all.
            const Vector3 spot{static_cast<float>(column) / 10, 0, static_cast<float>(row) / 10};
            if (CanStandAt(spot) && CanAim(spot, anvil.Position() + kUp * 1.1f, anvil)) {
                ++tried;
                EXPECT_LT((Walk(spot, stand, 3.5f, 1.5f) - stand).Length(), 0.16f) << spot.x << ", " << spot.z;
            }
        }
    }
    // Without this the test would pass with nothing tried, for instance if the anvil could not be
    // aimed at from anywhere.
    EXPECT_GT(tried, 200);
}

TEST_F(WorkshopScene, EveryStationAndSlotCanBeAimedAt) {
    struct Aim {
        std::string target;
        Vector3 spot;
        // Added to the target's own position, for targets whose origin is not the point to look
        // at.
        Vector3 offset = {};
    };
    std::vector<Aim> aims{{"Furnace station", {-0.9f, 0, -0.7f}, kUp * 1.2f},
                          {"Anvil", Named("Work stand").Position(), kUp * 1.15f},
                          {"Tribute counter", {0.5f, 0, 1.2f}, kUp * 1.8f},
                          {"Tribute counter", {0.5f, 0, 1.2f}, {0, 1.1f, -0.5f}},
                          {"Bell", {1, 0, 1.2f}, kUp * 0.1f},
                          {"Intake", {1, 0, 0.9f}},
                          {"Red button", {1, 0, 0.9f}}};
    for (int slot = 0; slot < 3; ++slot) {
        // All three shop slots are tried from one place, 1.65 to the side of the middle slot.
        // Level drops the slot's height, as a spot is where the feet stand.
        aims.push_back({fmt::format("Shop slot {}", slot), Level(Named("Shop slot 1").Position()) - kRight * 1.65f});
        aims.push_back({fmt::format("Rack slot {}", slot), {-1.2f, 0, 1.2f}});
    }
    for (int slot = 0; slot < 8; ++slot) {
        aims.push_back({fmt::format("Desk slot {}", slot), {-1.2f, 0, -0.5f}, kUp * 0.1f});
    }
    for (const Aim& aim : aims) {
        const Transform& target = Named(aim.target);
        EXPECT_TRUE(CanStandAt(aim.spot)) << aim.target;
        EXPECT_TRUE(CanAim(aim.spot, target.Position() + aim.offset, target)) << aim.target;
    }
}

}  // namespace
}  // namespace Quorvane

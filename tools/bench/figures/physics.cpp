/*
 * Times single steps of the physics for three scenes: swords still falling, the same swords after
 * a longer run, and a burst of debris. Each figure starts a fresh game, builds the yard in it,
 * adds its moving bodies and returns the median time of a step. The random numbers come from a
 * fixed seed, so the bodies start the same way on each run.
 */
#include "bench/figure.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Tools {
namespace {

constexpr int kSwordCount = 9;
constexpr int kSlicesPerSword = 10;
constexpr int kDebrisCount = 150;
constexpr int kDebrisLayer = 8;
constexpr int kSceneryCount = 100;

// A floor, and as many boxes round it as the workshop has.
Testing::GameHarness& StartYard(Stage& stage) {
    Testing::GameHarness& game = stage.Start();
    SceneObject& yard = CreateObject("Yard");
    // The centre lies half the thickness below zero, so the top of the floor is at height 0.
    yard.AddComponent<BoxCollider>().SetBox(Bounds::FromSize({0, -0.15f, 0}, {8, 0.3f, 8}));
    for (int i = 0; i < kSceneryCount; ++i) {
        // The boxes stand 3.6 degrees apart on a circle of radius 3, about 0.19 from one to the
        // next; at 0.3 wide they leave no gap.
        const Vector3 place =
            Quaternion::Euler(0, 360.0f * static_cast<float>(i) / kSceneryCount, 0) * Vector3{0, 1.5f, 3};
        yard.AddComponent<BoxCollider>().SetBox(Bounds::FromSize(place, {0.3f, 3, 0.3f}));
    }
    return game;
}

void DropSwords() {
    Random random(1);
    for (int i = 0; i < kSwordCount; ++i) {
        SceneObject& sword = CreateObject("Sword");
        for (int slice = 0; slice < kSlicesPerSword; ++slice) {
            // The step between centres equals the height of a slice, so the ten meet in one blade
            // 0.9 long.
            const Vector3 center = kUp * (0.09f * static_cast<float>(slice));
            sword.AddComponent<BoxCollider>().SetBox(Bounds::FromSize(center, {0.12f, 0.09f, 0.025f}));
        }
        sword.GetTransform().SetPose(
            {kUp * (0.5f + 0.15f * static_cast<float>(i)), Quaternion::Euler(85, random.Range(0, 360), 0)});
        sword.AddComponent<RigidBody>();
    }
}

const Figure kSwordsLanding("physics_swords_landing_ms", [](Stage& stage) {
    Testing::GameHarness& game = StartYard(stage);
    DropSwords();
    game.Run(0.3);
    return MedianMilliseconds(30, [&] { game.Step(); });
});

const Figure kSwordsAtRest("physics_swords_at_rest_ms", [](Stage& stage) {
    Testing::GameHarness& game = StartYard(stage);
    DropSwords();
    game.Run(6);
    return MedianMilliseconds(200, [&] { game.Step(); });
});

const Figure kFlyingDebris("physics_flying_debris_ms", [](Stage& stage) {
    Testing::GameHarness& game = StartYard(stage);
    Random random(1);
    for (int i = 0; i < kDebrisCount; ++i) {
        SceneObject& piece = CreateObject("Debris");
        piece.SetLayer(kDebrisLayer);
        piece.GetTransform().SetPosition(kUp * 1.5f + random.InsideUnitSphere());
        piece.AddComponent<BoxCollider>().size = {0.3f, 0.1f, 0.2f};
        RigidBody& body = piece.AddComponent<RigidBody>();
        // A mask with one bit for each layer: 1 << 8 is 256, so the pieces pass through one
        // another.
        body.excludedLayers = 1 << kDebrisLayer;
        body.SetVelocity({random.Range(7, 11), random.Range(1, 4), random.Range(-2, 2)});
    }
    return MedianMilliseconds(90, [&] { game.Step(); });
});

}  // namespace
}  // namespace Tools

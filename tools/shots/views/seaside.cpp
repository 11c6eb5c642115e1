/*
 * Takes three pictures of the seaside scene: soon after it starts, from a fixed first-person pose
 * on a phone, and without the walkthrough bootstrap.
 */
#include "engine/scene/scene_object.h"
#include "harness/store_gate.h"
#include "scenes/seaside/bootstrap.h"
#include "shots/shot.h"

namespace Tools {
namespace {

using namespace Quorvane::Seaside;

const Shot kHouse("seaside-house", [](Shoot& shoot) {
    shoot.Start({.scene = "seaside"}).Run(0.5);
    shoot.Take();
});

const Shot kBeach("seaside-beach", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "seaside", .platform = Platform::Phone});
    Testing::PassStoreGate();
    FindComponent<SeasideFirstPerson>()->Initialize({-2, -1.5f, 11}, 172, -12);
    game.Run(1);
    shoot.Take();
});

const Shot kPlanet("seaside-planet", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "seaside"});
    // Destroyed before the run, so that the half second ahead of the picture passes without it.
    Destroy(FindComponent<SeasideWalkthroughBootstrap>());
    game.Run(0.5);
    shoot.Take();
});

}  // namespace
}  // namespace Tools

#include "shots/shot.h"

namespace Tools {
namespace {

// Shows the last of the scene's models.
void ShootReview(Shoot& shoot, std::string scene) {
    Testing::GameHarness& game = shoot.Start({.scene = std::move(scene)});
    game.Step(2);
    game.Press(Key::Left);
    game.Run(0.5);
    shoot.Take("last");
}

const Shot kEvolution("review-evolution", [](Shoot& shoot) { ShootReview(shoot, "evolution-review"); });
const Shot kRuneblade("review-runeblade", [](Shoot& shoot) { ShootReview(shoot, "runeblade-review"); });

}  // namespace
}  // namespace Tools

/*
 * Plays two stories on a phone, each at both screen sizes. ShootOpening strikes the title and goes
 * through the dialogue to the choice of starter relics, and ShootDeath rings the bell and turns
 * down the rescue. Both wait for a state of the game to be reached, then run a little longer so
 * that the screen has caught up before the picture.
 */
#include "dragon/opening/opening_tutorial.h"
#include "harness/dragon_probe.h"
#include "harness/gui_probe.h"
#include "interface/reward/reward_ui.h"
#include "shots/shot.h"
#include "workshop/item_slot.h"

// The touch screens of the first minute and of the last: the dragon's lines of the opening, and a lost run from the
// offer of a rescue to its record. A wide phone leaves the canvas room at its sides; a 16:9 one fills it.

namespace Tools {
namespace {

using namespace Quorvane;

constexpr Resolution kWidePhone{2400, 1080};
constexpr Resolution kNarrowPhone{1280, 720};

Testing::GameHarness& StartOnPhone(Shoot& shoot, Resolution screen) {
    return shoot.Start({.scene = "workshop", .platform = Platform::Phone, .screen = screen});
}

void ShootOpening(Shoot& shoot, Resolution screen) {
    Testing::GameHarness& game = StartOnPhone(shoot, screen);
    Testing::Player player(game);
    player.WaitForTitle();
    player.StrikeTitle();
    game.Run(0.35);
    shoot.Take("waking");
    DragonDialogue& dialogue = FindComponent<RodedOpeningTutorial>()->dialogue;
    for (int line = 1; line <= 3; ++line) {
        player.WaitUntil([&] { return dialogue.Ready(); }, "the dragon's line");
        game.Step(2);
        shoot.Take(fmt::format("line-{}", line));
        // The line is advanced only once it is ready and photographed. The step after it lets the
        // dialogue move on, so that the next wait does not pass at once on the same line.
        dialogue.Advance();
        game.Step();
    }
    player.WaitUntil([&] { return player.Room().StarterChoiceActive(); }, "the starter relics");
    game.Run(0.5);
    player.LookAt(player.Room().shopSlots[1]->GetTransform().Position());
    shoot.Take("choice");
}

void ShootDeath(Shoot& shoot, Resolution screen) {
    Testing::GameHarness& game = StartOnPhone(shoot, screen);
    Testing::Player player(game);
    player.StartGame();
    // Two tributes count as missed before the bell rings, so the rescue is offered without the
    // earlier days being played.
    player.Run().missedTributes = 2;
    Testing::RingBell(player);
    player.WaitUntil([] { return FindComponent<RodedRewardUI>()->Shown() == RodedRewardUI::Page::DeathRescue; },
                     "the rescue");
    game.Step(2);
    shoot.Take("rescue");
    // The button is found by its label, "Cancel" in Chinese. Without it the shot stops with an
    // error and takes no further pictures.
    if (!Testing::ChooseText(game, "取消")) {
        throw std::runtime_error("The rescue cannot be turned down");
    }
    Testing::WaitForStage(player, "Dead");
    game.Run(0.5);
    shoot.Take("waiting");
    game.Run(2);
    shoot.Take("result");
}

const Shot kOpening("opening-touch", [](Shoot& shoot) { ShootOpening(shoot, kWidePhone); });
const Shot kNarrowOpening("opening-touch-720", [](Shoot& shoot) { ShootOpening(shoot, kNarrowPhone); });
const Shot kDeath("dragon-judgement-touch", [](Shoot& shoot) { ShootDeath(shoot, kWidePhone); });
const Shot kNarrowDeath("dragon-judgement-touch-720", [](Shoot& shoot) { ShootDeath(shoot, kNarrowPhone); });

}  // namespace
}  // namespace Tools

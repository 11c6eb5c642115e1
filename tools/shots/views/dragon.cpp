/*
 * Plays through the dragon's visits and takes pictures at chosen stages. Each shot makes a
 * Sitting, which starts the game in the workshop, then offers, misses or pays a tribute, rings the
 * bell and waits for one named stage after another. Stages must be asked for in the order in which
 * they come, since waiting moves the game forward.
 */
#include "harness/dragon_probe.h"
#include "shots/shot.h"

namespace Tools {
namespace {

using Testing::OfferTribute;
using Testing::RingBell;

// Plays up to each moment in turn.
struct Sitting {
    explicit Sitting(Shoot& shoot, Platform platform = Platform::Desktop)
        : shoot(shoot), game(shoot.Start({.scene = "workshop", .platform = platform})), player(game) {
        player.StartGame();
    }

    // The delay counts from the end of the wait for the stage, not from the picture before.
    void Take(std::string_view moment, std::string_view stage, double secondsLater = 0) {
        Testing::WaitForStage(player, stage);
        game.Run(secondsLater);
        shoot.Take(moment);
    }

    // Rings with nothing offered, so this miss comes on top of the earlier ones: 0 of them lead to
    // the stare, 1 to the slam and 2 to the judgement.
    void MissTribute(int earlierMisses) {
        player.Run().missedTributes = earlierMisses;
        RingBell(player);
    }

    // The round is set first, so that the quota is read for the deadline's round. One offering is
    // given the value of the whole quota, which spares the shot from forging more.
    void PayLastTribute() {
        player.Run().round = player.Run().ContractDeadline();
        OfferTribute(player).value = player.Run().Quota();
        RingBell(player);
    }

    // Initialised in this order: the game is started by the shoot, and the player is made for the
    // game.
    Shoot& shoot;
    Testing::GameHarness& game;
    Testing::Player player;
};

const Shot kCollection("dragon-collection", [](Shoot& shoot) {
    Sitting sitting(shoot);
    OfferTribute(sitting.player);
    OfferTribute(sitting.player);
    RingBell(sitting.player);
    sitting.Take("offered", "Listening");
    sitting.Take("reach", "ClawEnter", 0.05);
    sitting.Take("grip", "Collecting");
    sitting.Take("shop", "ShopArrival", 1);
});

const Shot kSnag("dragon-snag", [](Shoot& shoot) {
    Sitting sitting(shoot);
    OfferTribute(sitting.player, true);
    RingBell(sitting.player);
    sitting.Take("caught", "GateHesitate", 0.5);
    sitting.Take("tearing", "GateYield", 0.15);
    sitting.Take("bent", "Inspecting");
});

const Shot kStare("dragon-stare", [](Shoot& shoot) {
    Sitting sitting(shoot);
    sitting.MissTribute(0);
    sitting.Take("open", "EyeStare", 2);
    sitting.Take("closing", "EyeClose", 0.13);
});

const Shot kSlam("dragon-slam", [](Shoot& shoot) {
    Sitting sitting(shoot);
    sitting.MissTribute(1);
    sitting.Take("impact", "WallImpact", 0.05);
    sitting.Take("dust", "WallImpact", 0.5);
});

const Shot kJudgement("dragon-judgement", [](Shoot& shoot) {
    Sitting sitting(shoot);
    sitting.MissTribute(2);
    // The player takes their place during this stage, before the lights go, so that place and gaze
    // are settled when the pictures begin.
    Testing::WaitForStage(sitting.player, "FreeSilence");
    sitting.player.WalkTo({1.4f, 0, 0.3f});
    sitting.player.LookAt({-3, 1.5f, 0});
    sitting.Take("blackout", "PowerCut", 0.1);
    sitting.Take("breach", "TailSweep", 0.1);
    sitting.Take("tail", "TailSweep", 0.07);
    sitting.Take("struck", "PlayerHit", 0.3);
    sitting.Take("fallen", "Fallen");
    sitting.Take("result", "Dead", 2.5);
});

// Knocked towards the bell's corner, where the barrels and the bench stand below the eye.
const Shot kCornerFall("dragon-judgement-corner", [](Shoot& shoot) {
    Sitting sitting(shoot);
    sitting.MissTribute(2);
    Testing::WaitForStage(sitting.player, "FreeSilence");
    // Goes by way of the origin, so the second walk runs along the diagonal into the corner.
    sitting.player.WalkTo({0, 0, 0});
    sitting.player.WalkTo({2.85f, 0, 2.85f});
    sitting.player.LookAt({2.9f, 1, 2.9f});
    sitting.Take("fallen", "Fallen");
});

const Shot kEnding("dragon-ending", [](Shoot& shoot) {
    Sitting sitting(shoot);
    sitting.PayLastTribute();
    // With no moment, the file is named after the shot alone.
    sitting.Take({}, "Victory", 2);
});

const Shot kTouchEnding("dragon-ending-touch", [](Shoot& shoot) {
    Sitting sitting(shoot, Platform::Phone);
    sitting.PayLastTribute();
    sitting.Take({}, "Victory", 2);
});

}  // namespace
}  // namespace Tools

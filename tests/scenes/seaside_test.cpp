/*
 * Walks through the seaside scene with keyboard, mouse and fingers, and checks that the scene is
 * put back when its bootstrap is destroyed. Each test first gets its walker from SettledWalker,
 * which passes the store gate and gives the walker time to land.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "harness/game_harness.h"
#include "harness/store_gate.h"
#include "scenes/seaside/bootstrap.h"

namespace Quorvane::Seaside {
namespace {

SeasideFirstPerson& SettledWalker(Testing::GameHarness& game) {
    Testing::PassStoreGate();
    game.Run(0.3);
    return *FindComponent<SeasideWalkthroughBootstrap>()->Player();
}

TEST(Seaside, StandsTheHouseAtTheOriginAndPutsItBack) {
    Testing::GameHarness game({.scene = "seaside"});
    EXPECT_TRUE(SettledWalker(game).Grounded());
    SeasideWalkthroughBootstrap& bootstrap = *FindComponent<SeasideWalkthroughBootstrap>();
    const Transform& house = *bootstrap.house;
    // A point one unit up maps to itself, which rules out both a shifted house and one of the
    // wrong height. Once the bootstrap is gone, the scale must be 0.5 again.
    EXPECT_LT(Distance(house.PointToWorld(kUp), kUp), 0.001f);
    EXPECT_EQ(bootstrap.AddedCoastColliders(), 1);

    Destroy(&bootstrap);
    game.Step(2);
    EXPECT_NEAR(house.WorldScale().x, 0.5f, 0.001f);
    EXPECT_EQ(FindComponent<SeasideFirstPerson>(), nullptr);
    EXPECT_EQ(FindComponent<MeshCollider>(), nullptr);
    EXPECT_TRUE(FindComponent<Camera>()->Enabled());
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Seaside, WalksOutOfTheDoorAndIsRescuedFromTheSea) {
    Testing::GameHarness game({.scene = "seaside"});
    const SeasideFirstPerson& walker = SettledWalker(game);
    game.Hold(Key::W);
    game.Hold(Key::D);
    game.Run(0.5);
    // With two keys held for half a second, the walker covers half its walking speed, so going
    // diagonally is no faster.
    EXPECT_NEAR(Distance(walker.GetTransform().Position(), walker.SpawnPosition()), walker.walkSpeed / 2, 0.06f);

    game.Release(Key::D);
    game.Press(Key::R);
    // The first placing counts as a respawn, so R makes two. W is still held, and the walk that
    // follows ends in the sea and brings the third.
    EXPECT_EQ(walker.RespawnCount(), 2);
    EXPECT_TRUE(game.RunUntil([&] { return walker.RespawnCount() == 3; }));

    game.Press(Key::Escape);
    EXPECT_EQ(walker.input->Move(), Vector2{});
    game.ClickAt({100, 100});
    EXPECT_TRUE(walker.input->Captured());
}

TEST(Seaside, AFingerKeepsTheRoleThatItBeganWith) {
    Testing::GameHarness game({.scene = "seaside", .platform = Platform::Phone, .screen = {1920, 1080}});
    const SeasideFirstPerson& walker = SettledWalker(game);
    const ControlLayout layout = PrepareLayout();
    game.FingerDown(1, layout.lookRect.Center());
    game.FingerDown(2, layout.stickRect.Center() + Vector2{0, 108 * 0.56f});
    game.Step();
    // The looking finger slides on to the jump button, yet it goes on turning the view and causes
    // no jump. Only the third finger, which begins there, jumps.
    game.FingerMove(1, layout.jumpRect.Center());
    game.Step();
    EXPECT_GT(walker.Yaw(), 0);
    EXPECT_TRUE(walker.Grounded());
    EXPECT_NEAR(walker.input->Move().y, 0.5f, 0.001f);

    game.FingerDown(3, layout.jumpRect.Center());
    game.Step(3);
    EXPECT_FALSE(walker.Grounded());

    // The stick's finger is still down, but capturing the input must end its hold on the movement.
    walker.input->Capture();
    game.Step();
    EXPECT_EQ(walker.input->Move(), Vector2{});
}

}  // namespace
}  // namespace Quorvane::Seaside

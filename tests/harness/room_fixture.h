#pragma once

#include <gmock/gmock.h>

#include "harness/prepared_save.h"

namespace Testing {

/// A new run on its first morning. Whatever a test does, the game must log no problem that the test has not excused.
class RoomTest : public testing::Test {
protected:
    using Station = Player::Station;

    explicit RoomTest(HarnessOptions options = {}) : harness((options.scene = "workshop", options)) {}

    void SetUp() override { player.StartGame(); }
    void TearDown() override {
        if (!problemsExpected) {
            EXPECT_THAT(harness.Problems(), testing::IsEmpty());
        }
    }

    Quorvane::Workshop& Room() const { return player.Room(); }
    Quorvane::RodedCampaign& Campaign() const { return player.Run(); }

    /// Gives up the starter relic, so that figures are those of the bare rules.
    void DropRelics() const {
        std::ranges::fill(Campaign().relics, Quorvane::RodedRelic{});
        Room().RefreshDisplays();
    }

    Quorvane::RodedStrikeResult Strike(Quorvane::RodedOutcome outcome) {
        RigNextBlow(Room(), outcome);
        return player.Strike();
    }

    GameHarness harness;
    Player player{harness};
    bool problemsExpected = false;
};

}  // namespace Testing

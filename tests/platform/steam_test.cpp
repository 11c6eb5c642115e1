/*
 * Checks the desktop services: how Steam is started and retried, how achievements are merged
 * between the game and Steam, and how a stored telemetry queue is cleaned and sent. The components
 * under test are put on an object called "Room" and run by the harness's frames, while the local
 * Steam counts calls and answers as scripted.
 */
#include "engine/core/data/record.h"
#include "engine/scene/scene_object.h"
#include "model/progress/achievements.h"
#include "model/save/save_store.h"
#include "platform/balance_telemetry.h"
#include "platform/services_fixture.h"
#include "platform/steam/steam_achievements.h"
#include "platform/steam/steam_session.h"

namespace Testing {
namespace {

using namespace Quorvane;

TEST(Steam, AFailingStartIsTriedFiveTimesHalfAMinuteApart) {
    ServicesHarness harness(Platform::Desktop);
    const auto& mirror = CreateObject("Room").AddComponent<RodedSteamAchievements>();
    EXPECT_FALSE(TapTap::RodedTapTapSession::BlocksGameplay());
    // Still the first attempt after 29 seconds and the second by 31. The attempts at 0, 30, 60, 90
    // and 120 seconds make five, and the rest of the 300 seconds adds none.
    harness.Run(29);
    EXPECT_EQ(Local().steam.init.Count(), 1);
    harness.Run(2);
    EXPECT_EQ(Local().steam.init.Count(), 2);
    harness.Run(300);
    EXPECT_EQ(Local().steam.init.Count(), 5);
    EXPECT_EQ(RodedSteamSession::Failure(), "SteamInit-2");
    EXPECT_EQ(mirror.Status(), "Steam unavailable; local progress retained");
}

TEST(Steam, AchievementsMergeBothWaysOnceItRuns) {
    ServicesHarness harness(Platform::Desktop);
    LocalSteam& steam = Local().steam;
    const auto& mirror = CreateObject("Room").AddComponent<RodedSteamAchievements>();
    // One achievement is known to the game alone and the other to Steam alone, so the merge has to
    // carry something each way.
    RodedAchievements::Earn(RodedAchievements::kClear, false);
    steam.SetAchievement(RodedAchievements::kFirstDeath);
    steam.running = true;
    steam.store.timing = Timing::Never;
    ASSERT_TRUE(harness.RunUntil([&] { return steam.store.Count() == 1; }, 65));
    EXPECT_TRUE(steam.achieved.contains(RodedAchievements::kClear));
    EXPECT_TRUE(RodedAchievements::Has(RodedAchievements::kFirstDeath));

    steam.store.timing = Timing::Now;
    // A result for another app must not complete the upload, so it stays pending until a second
    // attempt is made and answered.
    steam.StatsStored.Raise({RodedSteamSession::AppId + 1, "OK"});
    harness.Run(19);
    EXPECT_EQ(mirror.Status(), "Uploading achievements");
    harness.Run(60);
    EXPECT_EQ(mirror.Status(), "Synchronized");
    EXPECT_EQ(steam.store.Count(), 2);

    steam.callbacks.exception = "gone";
    harness.Step();
    EXPECT_EQ(RodedSteamSession::Failure(), "SteamCallbacksUnavailable");
}

TEST(Telemetry, AnOldQueueIsCleanedAndThenEmptied) {
    ServicesHarness harness(Platform::Desktop);
    const std::string id(32, 'a');
    RodedBalanceTelemetry::Pending old;
    // 71 entries are more than the 64 that survive loading, and the last has round 0 where the
    // others have 1.
    old.entries.assign(71, {.schema = 1, .round = 1, .eventId = id, .runId = id});
    old.entries.back().round = 0;
    const std::string path = Files::Join(RodedSaveStore::Root(), "anonymous_queue.json");
    Files::Replace(path, ToJson(old));

    EXPECT_EQ(CreateObject("Room").AddComponent<RodedBalanceTelemetry>().PendingCount(), 64);
    harness.Step();
    EXPECT_EQ(Files::Read(path), R"({"entries":[]})");
}

}  // namespace
}  // namespace Testing

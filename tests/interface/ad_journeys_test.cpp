/*
 * Drives the consent page and the reward dialog on a phone-sized screen by choosing texts that are
 * drawn, then checks the run, the clock and the log. Ads and account answers come from the local
 * services, which a test scripts through `local` before or during an ad. A relic reward only
 * counts up `grants`, while the pass and the rescue are read from the run itself.
 */
#include "engine/audio/listener.h"
#include "engine/core/time.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/reward/reward_ui.h"
#include "kit/ads/ad_config.h"
#include "platform/local/local_services.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Testing {
namespace {

using namespace Quorvane;
using testing::HasSubstr;

const HarnessOptions kPhone{.scene = "workshop", .platform = Platform::Phone, .screen = {2400, 1080}};

// Builds a bare harness, because a `Player` that starts the game passes the gate by itself.
TEST(StoreGate, IsPassedByHandAfterReadingThePolicy) {
    GameHarness harness(kPhone);
    harness.Step(3);
    ASSERT_TRUE(ChooseText(harness, "隐私政策"));
    ASSERT_TRUE(FindText("占位文本"));
    ASSERT_TRUE(ChooseText(harness, "同意"));
    EXPECT_TRUE(PlayGates::StoreBlocks()) << "The page in front takes every tap.";
    ASSERT_TRUE(ChooseText(harness, "关闭"));
    ASSERT_TRUE(ChooseText(harness, "同意"));
    EXPECT_FALSE(PlayGates::StoreBlocks());
    EXPECT_FALSE(Application::QuitRequested());
    Player(harness).StartGame();
}

class AdJourneyTest : public RoomTest {
protected:
    AdJourneyTest() : RoomTest(kPhone) {}

    void Choose(std::string_view text) {
        // Lets a page that has just opened be drawn before its text is looked for.
        harness.Step(2);
        ASSERT_TRUE(ChooseText(harness, text)) << text;
    }

    void WatchForRelic() {
        Dialog().ShowRelic([&] { ++grants; });
        Choose("观看");
    }

    static RodedRewardUI& Dialog() { return *FindComponent<RodedRewardUI>(); }

    LocalServices& local = LocalServices::Get();
    int grants = 0;
};

TEST_F(AdJourneyTest, ThePlaceholderGrantsOnlyWhenItIsWatchedToItsEnd) {
    WatchForRelic();
    Choose("关闭（放弃奖励）");
    harness.Step(2);
    EXPECT_TRUE(FindText("未完成广告"));
    EXPECT_EQ(grants, 0);
    Choose("观看");
    harness.Run(6);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdJourneyTest, ThePassIsGrantedByItsAdAndNotOtherwise) {
    // Asked for without an ad, the pass has to be refused; only the ad watched below may bring it.
    EXPECT_FALSE(Room().ClaimDirectAdPass());
    ASSERT_TRUE(player.TapButton(RodedMobileAction::AdPass));
    Choose("获得");
    harness.Run(6);
    EXPECT_TRUE(Campaign().HasAdPass());

    // Opened again, the page knows the pass from the run, and its button is spent.
    harness.Press(Key::Escape);
    harness.Step(2);
    ASSERT_TRUE(player.TapButton(RodedMobileAction::AdPass));
    harness.Step(2);
    ASSERT_EQ(FindText("已获得").value().text, "已获得");
    Choose("已获得");
    harness.Run(1);
    EXPECT_TRUE(FindText(RodedPassDesign::kOwned));
    EXPECT_FALSE(FindText("广告准备中…"));
    EXPECT_EQ(Dialog().Shown(), RodedRewardUI::Page::Pass);
}

TEST_F(AdJourneyTest, AVerifiedRescueSurvivesALoginThatFailsAndIsRetried) {
    // With two misses already counted, ringing the bell leads to the rescue page instead of the
    // next day.
    Campaign().missedTributes = 2;
    player.Approach(Station::Bell);
    player.Interact();
    player.WaitUntil([] { return Dialog().Shown() == RodedRewardUI::Page::DeathRescue; }, "the rescue");
    Choose("观看");
    harness.SetPaused(true);
    // Set during the pause, so that the failure is in place when the game resumes.
    local.store.currentAccount.exception = "offline";
    harness.SetPaused(false);
    harness.Run(8);

    local.store.currentAccount.exception.reset();
    Choose("重新登录 / 认证");
    player.WaitUntil([&] { return Campaign().round == 2 && !Room().RunComplete(); }, "the next day");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::Paused());
}

TEST_F(AdJourneyTest, APageThatOpensOrClosesUnderTheGateLeavesPlayRunningAfterwards) {
    // Tries both orders. A page closed during the pause must not leave time at 0 afterwards, and
    // one opened during it must still hold time at 0 once the pause ends.
    Dialog().ShowRelic({});
    harness.SetPaused(true);
    Dialog().Close();
    harness.SetPaused(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Room().player->Captured());

    harness.SetPaused(true);
    Dialog().ShowRelic({});
    harness.SetPaused(false);
    EXPECT_EQ(Time::Scale(), 0);
    Dialog().Close();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdJourneyTest, ThePlayerIsToldOfARewardThatIsLostWithAccess) {
    WatchForRelic();
    // Comes while the ad is under way, so watching it to the end must grant nothing.
    local.store.SendVerdict(1050);
    harness.Run(6);
    EXPECT_EQ(grants, 0);
    EXPECT_THAT(std::string(Room().Notice()), HasSubstr("本次奖励未发放"));
}

TEST_F(AdJourneyTest, TheCopiedDetailsOfAFailureHoldNoSecret) {
    problemsExpected = true;
    const std::string key = Tessaro::Dirichlet::DirichletConfig::Project()->mediaKey;
    // The key is planted in the error itself, so its absence below shows that it was removed.
    local.ads.showError = {"40001", "no fill for " + key};
    WatchForRelic();
    Choose("复制报错详情");
    EXPECT_TRUE(FindText("广告加载失败（40001）"));
    EXPECT_THAT(harness.System().clipboard, HasSubstr("no fill for [REDACTED]"));
    EXPECT_THAT(harness.LogLines(), testing::Each(testing::Not(HasSubstr(key))));
}

}  // namespace
}  // namespace Testing

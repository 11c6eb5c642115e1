/*
 * Follows a rewarded ad from the request through the SDK's callbacks to the grant, and checks the
 * start of the ad service, the activity events, the diagnostic log and its redaction. A test
 * scripts when and how the local ad SDK answers, lets the harness run for some seconds, then reads
 * counters, events or the log. A request hands over a gate, the callbacks settle that gate, and
 * the reward is applied through it inside a verified scope. Configuration that affects the start
 * has to be set before SignIn, which sets the start going.
 */
#include "engine/core/time.h"
#include "kit/ads/ad_service.h"
#include "kit/analytics/analytics_service.h"
#include "platform/ads/ad_diagnostics.h"
#include "platform/ads/ad_rewards.h"
#include "platform/services_fixture.h"

namespace Testing {
namespace {

using namespace Quorvane;
using namespace Tessaro::Dirichlet;
using Tessaro::PostHog::LuPostHogSDK;
using testing::HasSubstr;
using testing::Not;
namespace Diagnostics = Services::RodedAdDiagnostics;

class AdsTest : public testing::Test {
protected:
    // Passes the store gate and then gives three frames, 0.3 seconds, to what the sign-in sets
    // off.
    void SignIn() {
        PassStoreGate();
        harness.Step(3);
    }

    bool Request() {
        // A new gate for each request, so that the outcome of an earlier ad cannot count for this
        // one.
        gate = std::make_shared<RodedAdRewardGate>();
        return RodedAdRewards::TryRequest("relic", gate, message);
    }

    // Tries to apply the same gate twice and counts the times a grant was allowed inside the
    // verified scope. A result of 1 therefore also shows that the second attempt did nothing.
    int Grants() const {
        int grants = 0;
        for (int i = 0; i < 2; ++i) {
            gate->TryApply(true, [&] { RodedAdRewards::ApplyVerified([&] { grants += RodedAdRewards::CanGrant(); }); });
        }
        return grants;
    }

    // Declared before `ads`, because members are built in this order and the harness loads the
    // services that the reference is taken from.
    ServicesHarness harness;
    LocalAds& ads = Local().ads;
    std::shared_ptr<RodedAdRewardGate> gate;
    std::string message;
};

TEST_F(AdsTest, AnAdVerifiedTwiceGrantsOnceAndOneClosedEarlyGrantsNothing) {
    SignIn();
    // Both the showing and the verification answer twice, so every count of 1 below shows that a
    // repeated answer was ignored.
    ads.show.timing = ads.verification.timing = Timing::Twice;
    ASSERT_TRUE(Request());
    // One ad is already under way, so a second request is turned away, even with a gate of its
    // own.
    EXPECT_FALSE(RodedAdRewards::TryRequest("pass", std::make_shared<RodedAdRewardGate>(), message));
    harness.Run(6);
    EXPECT_EQ(Grants(), 1);
    // Permission lasts no longer than the verified scope: after Grants it is gone again.
    EXPECT_FALSE(RodedAdRewards::CanGrant());
    EXPECT_EQ(CountEvents("ad_impression"), 1);
    EXPECT_EQ(CountEvents("ad_reward_verified"), 1);

    ASSERT_TRUE(Request());
    ads.CloseAd();
    // The verified reward arrives after the ad was closed. The gate is settled by then and must
    // not change its mind.
    ads.listener.rewarded(AdSdkReward{.verified = true});
    harness.Run(6);
    EXPECT_TRUE(gate->Finished());
    EXPECT_EQ(Grants(), 0);
}

TEST_F(AdsTest, ARequestHasAShortIdAndABlankScenarioReachesTheKitAsDefault) {
    SignIn();
    gate = std::make_shared<RodedAdRewardGate>();
    ASSERT_TRUE(RodedAdRewards::TryRequest(" ", gate, message));
    // The kit gets "default" for a blank scenario, while the log below keeps the blank as the
    // caller gave it.
    EXPECT_EQ(LuDirichletSDK::Instance().GetDiagnostics().adScenario, "default");
    EXPECT_THAT(
        Files::Read(Diagnostics::LogPath()),
        testing::ContainsRegex(
            R"(\{"utc":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\.[0-9]{7}Z","eventName":"requested",)"
            R"("request":"[0-9a-f]{12}","scenario":" ","sdkVersion":"5\.3\.1\.8",)"
            R"("pluginVersion":"5318\.v1-preview\.1","gameVersion":"[^"]*","packageName":"com\.quorvane\.zerur",)"
            R"("initialization":"Ready","stage":"Idle","errorSource":"","errorCode":"","message":"",)"
            R"("adNetwork":"not supplied by callback","placementId":1000002,"initializationAttempt":1,)"
            R"("elapsedSeconds":0(\.0)?,"sdkStageSeconds":0(\.0)?,"sdkOperationSeconds":0(\.0)?\})"));
    harness.Run(6);
    // With `false` the gate refuses to run the action but is not used up, so the reward can still
    // be granted once on the next line.
    EXPECT_FALSE(gate->TryApply(false, [] { ADD_FAILURE() << "granted in another run"; }));
    EXPECT_EQ(Grants(), 1);
}

TEST(AdRewards, CanBeGrantedOnlyWithinAVerifiedScopeOnAPhone) {
    for (const Platform platform : {Platform::Phone, Platform::Desktop}) {
        ServicesHarness harness(platform);
        bool granted = false;
        RodedAdRewards::ApplyVerified([&] {
            // The inner scope has ended when CanGrant is asked, and must not have closed the outer
            // one with it.
            RodedAdRewards::ApplyVerified([] {});
            granted = RodedAdRewards::CanGrant();
        });
        EXPECT_EQ(granted, platform == Platform::Phone);
        // The exception passes through to the caller, and the scope is closed on the way out, as
        // the next check shows.
        EXPECT_THROW(RodedAdRewards::ApplyVerified([] { throw std::runtime_error("refused"); }), std::runtime_error);
        EXPECT_FALSE(RodedAdRewards::CanGrant());
    }
}

TEST_F(AdsTest, AFailureKeepsAVerifiedRewardAndShowsOnlyASafeCode) {
    SignIn();
    // A numeric SDK code and a known word are passed on as they are. A long number that could be a
    // phone number and an unknown word both become SDK_ERROR.
    for (const auto& [code, shown] : {std::pair("-40001", "-40001"),
                                      {"ad_busy", "ad_busy"},
                                      {"13800000000", "SDK_ERROR"},
                                      {"secret", "SDK_ERROR"}}) {
        ASSERT_TRUE(Request());
        // The reward comes first and the failure second, so the failure is recorded without taking
        // the reward away.
        ads.listener.rewarded(AdSdkReward{.verified = true});
        ads.listener.failed(AdSdkError{code, "lost"});
        EXPECT_EQ(gate->FailureCode(), shown);
        EXPECT_EQ(Grants(), 1);
    }
}

TEST_F(AdsTest, AFailedStartIsRetriedOnceAndLeaksNoSecret) {
    const std::string key = DirichletConfig::Project()->mediaKey;
    DirichletConfig::Project()->debugLogging = true;
    ads.initialization.timing = Timing::OtherThread;
    // The key is put into both the code and the message, since either could carry it into the
    // dialog, the diagnostic log or the engine's log.
    ads.initializationError = {"E" + key, "timeout for " + key};
    SignIn();
    EXPECT_EQ(ads.initialization.Count(), 2);
    EXPECT_THAT(ads.failureDialog, HasSubstr("已自动重试一次"));
    EXPECT_THAT(ads.failureDialog, HasSubstr("初始化超时（timeout for [REDACTED]）"));
    EXPECT_THAT(ads.failureDialog, Not(HasSubstr(key)));
    EXPECT_THAT(Files::Read(Diagnostics::LogPath()),
                testing::AllOf(HasSubstr("initialization_failed"), Not(HasSubstr(key))));
    EXPECT_THAT(harness.LogLines(), testing::Each(Not(HasSubstr(key))));

    ads.initializationError.reset();
    // The service has not started, so this request is refused. One frame later the next one is
    // accepted, without another sign-in.
    EXPECT_FALSE(Request());
    harness.Step();
    EXPECT_TRUE(Request());
    EXPECT_EQ(ads.failureDialog, "");
}

TEST_F(AdsTest, OnlyAFirstLaunchDelaysThePreloadAndPermissionsComeFirst) {
    DirichletConfig::Project()->requestPermissionsBeforeInitialization = true;
    ads.permissions.timing = Timing::Later;
    SignIn();
    // The permissions have not been answered yet, and the SDK must not be started before they are.
    EXPECT_EQ(ads.initialization.Count(), 0);
    ads.permissions.Release();
    // Nothing is preloaded after 9 seconds and one preload has begun after 11, so the delay of a
    // first launch ends between the two.
    harness.Run(9);
    EXPECT_EQ(ads.preload.Count(), 0);
    harness.Run(2);
    EXPECT_EQ(ads.preload.Count(), 1);

    harness.Restart();
    harness.Step(2);
    // A later launch preloads within two frames. The ads are asked for through Local() again,
    // since unloading resets the services behind `ads`.
    EXPECT_EQ(Local().ads.preload.Count(), 1);
}

TEST_F(AdsTest, AFirstLaunchSoonAfterTheBuildIsRestricted) {
    DirichletConfig::Project()->requestPermissionsBeforeInitialization = true;
    DirichletConfig::Project()->rewarded[0].skipPreloadForRecentBuild = true;
    // 7199 seconds ago is one second inside the two hours during which a first launch is
    // restricted.
    ads.buildStamp = fmt::format("utc:{}", Time::UtcMilliseconds() / 1000 - 7199);
    SignIn();
    // Longer than the delay of a first launch, so a preload that was merely late would have shown
    // up by now.
    harness.Run(11);
    EXPECT_TRUE(ads.privacy.restrictStartupPrivacy);
    EXPECT_EQ(ads.permissions.Count() + ads.preload.Count(), 0);
    // The difference is exactly 7200, so the limit itself is no longer restricted.
    EXPECT_FALSE(InitialPreloadEnvironment::IsRestrictedEntry(1000, 8200));
}

TEST_F(AdsTest, ActivityIsSentOnceADayAndOnceMoreWhenAnAdSourceConnects) {
    // The first launch runs with ads switched off and sends one event. The relaunch, with a source
    // connected, adds the second, and another on the same day adds none.
    DirichletConfig::Project()->serviceEnabled = false;
    SignIn();
    harness.Run(40);
    EXPECT_EQ(CountEvents("app_active"), 1);
    for (int launch = 0; launch < 2; ++launch) {
        harness.Restart();
        harness.Run(20);
        EXPECT_EQ(CountEvents("app_active"), 2);
    }
    // Four hours on, the clock has reached another day, so the event is due once more.
    Time::SetUtcMilliseconds(Time::UtcMilliseconds() + std::int64_t{4} * 3'600'000);
    harness.Run(40);
    EXPECT_EQ(CountEvents("app_active"), 3);
    EXPECT_FALSE(LuPostHogSDK::Instance().Capture("app_active", {}));
}

TEST_F(AdsTest, TheLogStartsAgainOnceItIsTooLarge) {
    const std::string path = Diagnostics::LogPath();
    // Fills the log to exactly 256 KiB. A file at the limit still takes the next record; that
    // record puts it over, so the one after moves the file aside and starts a new one.
    Files::Append(path, std::string(262'144, ' '));
    Diagnostics::Record({.eventName = "shown"});
    EXPECT_FALSE(Files::Exists(path + ".previous"));
    Diagnostics::Record({.eventName = "closed"});
    EXPECT_THAT(Files::Read(path + ".previous"), HasSubstr("shown"));
    EXPECT_LT(Files::Size(path), 1000u);
    EXPECT_EQ(Diagnostics::LatestFailure(), "");
}

TEST(Redaction, RemovesSecretsAndPersonalData) {
    // The secret has spaces around it, yet is found without them, and also in its percent-encoded
    // form a%20b%2Fc.
    const std::string secrets[] = {" a b/c ", ""};
    // The pairs show what must go and what must stay: an 11-digit number is removed but code 40001
    // is kept, a URL keeps its scheme and host and loses user, port and path, and `token` counts
    // as a key where `tokens` does not. An unclosed quote ends the value at the next space. Line
    // breaks become spaces one for one, so "\r\n" leaves two, and text is cut after 2048
    // characters.
    const std::pair<std::string, std::string> cases[] = {
        {"id(a b/c) or a%20b%2Fc", "id([REDACTED]) or [REDACTED]"},
        {R"(token=abc, "openId": "x y")", R"(token=[REDACTED], "openId": [REDACTED])"},
        {"用户13800000000失败", "用户[REDACTED]失败"},
        {"地址10.0.0.1和Bearer abc", "地址[REDACTED]和Bearer [REDACTED]"},
        {"写给 me@zerur.test失败", "写给 [REDACTED]失败"},
        {"Authorization: Basic abc\nCookie: a=1; b=2\nfine", "Authorization: [REDACTED] Cookie: [REDACTED] fine"},
        {"at https://me@Ads.test:81/a?k=v and http://?", "at https://ads.test/[REDACTED] and [URL REDACTED]"},
        {"code 40001 in 5.3", "code 40001 in 5.3"},
        {std::string(3000, '.'), fmt::format("{:.<2048} [TRUNCATED]", "")},
        {"failed\r\nretry\nlater", "failed  retry later"},
        {"my_secret_token='a b', next", "my_secret_token=[REDACTED], next"},
        {"xapi_key: 1; 1mytoken=5", "xapi_key: [REDACTED]; 1mytoken=[REDACTED]"},
        {"API-KEY = v&Password:\"p\"}", "API-KEY = [REDACTED]&Password:[REDACTED]}"},
        {"token=\"abc def token=, x", "token=[REDACTED] def token=, x"},
        {"tokens=1 mac 00:1A:2b:3C:4d:5E", "tokens=1 mac [REDACTED]"},
        {"12345678901.a@b.com 联系me@zerur.test谢谢", "[REDACTED][REDACTED] [REDACTED]谢谢"},
        {"ref abcdefghijklmnopqrstuvwxyz0123 end", "ref [REDACTED] end"},
        {"xBearer abc and BEARER  x.y", "xBearer abc and Bearer [REDACTED]"},
    };
    for (const auto& [text, redacted] : cases) {
        EXPECT_EQ(Diagnostics::Redact(text, secrets), redacted);
    }
}

// Each of these once made a pattern read the rest of a run again from every character in it.
TEST(Redaction, TakesTimeInProportionToTheText) {
    constexpr std::size_t kLength = 200'000;
    const auto repeated = [](std::string_view piece) {
        std::string text;
        // Counts characters and not bytes, so the pieces give texts of about equal length; the
        // Chinese one takes three bytes for each character.
        for (std::size_t length = 0; length < kLength; length += Utf8::Length(piece)) {
            text += piece;
        }
        return text;
    };
    const auto seconds = [](const std::string& text) {
        const auto start = std::chrono::steady_clock::now();
        Diagnostics::Redact(text, {});
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double plain = seconds(repeated("plain words, "));
    for (const std::string_view piece : {"a", "Z_", "字", "a.", "+-", "token=\"x ", "token ", "x@a.", "1"}) {
        const double taken = seconds(repeated(piece));
        // The bound is 20 times the plain text or 0.2 seconds, whichever is greater. The fixed
        // part keeps timer noise from failing the test where the plain text takes almost no time.
        EXPECT_LT(taken, std::max(20 * plain, 0.2)) << piece;
    }
}

}  // namespace
}  // namespace Testing

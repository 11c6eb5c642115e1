#include "engine/core/time.h"
#include "model/progress/codex.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"
#include "platform/services_fixture.h"
#include "platform/store/privacy_consent.h"

namespace Testing {
namespace {

using namespace Quorvane;
using namespace Quorvane::TapTap;
using enum RodedTapTapAccessFlow::AccessState;
using testing::HasSubstr;

RodedTapTapAccessFlow& Flow() {
    return RodedTapTapSession::Instance()->Flow();
}

struct FullDisk final : Files::Interceptor {
    bool Allows(std::string_view /*operation*/, const std::string& path) override { return !path.ends_with(".tmp"); }
};

TEST(Store, CallsNoServiceBeforeConsentAndAsksForItOnlyOnce) {
    ServicesHarness harness;
    Flow().BeginLoginAsync();
    harness.Run(20);
    EXPECT_EQ(Flow().State(), NeedsConsent);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(
        Local().store.initialization.Count() + Local().ads.initialization.Count() + Local().analytics.setup.Count(), 0);

    PassStoreGate();
    EXPECT_FALSE(RodedTapTapSession::BlocksGameplay());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Local().ads.initialization.Count(), 1);

    harness.Restart();
    EXPECT_EQ(Flow().State(), Allowed);
    TapTapSettings revised = *TapTapSettings::Load();
    ++revised.consentVersion;
    EXPECT_FALSE(RodedPrivacyConsent::IsAccepted(&revised));
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

TEST(Store, EachVerdictLeadsToItsStateAtLoginAndDuringPlay) {
    const std::pair<int, RodedTapTapAccessFlow::AccessState> verdicts[] = {
        {500, Allowed},     {1000, ReadyToLogin}, {1001, ReadyToLogin}, {1030, Restricted},   {1050, Restricted},
        {1100, Restricted}, {1200, Error},        {9002, Error},        {77, RestartRequired}};
    for (const auto& [code, state] : verdicts) {
        for (const bool duringPlay : {false, true}) {
            SCOPED_TRACE(code);
            ServicesHarness harness;
            Local().store.verdict = duringPlay ? 500 : code;
            PassStoreGate();
            Local().store.SendVerdict(code);
            EXPECT_EQ(Flow().State(), state);
            EXPECT_EQ(RodedTapTapSession::BlocksGameplay(), state != Allowed);
            EXPECT_EQ(Local().store.signedIn.empty(), state == ReadyToLogin);
        }
    }
}

TEST(Store, TakesAnswersThatComeTwiceOrFromAnotherThread) {
    for (const Timing timing : {Timing::Twice, Timing::OtherThread}) {
        ServicesHarness harness;
        LocalStore& store = Local().store;
        store.initialization.timing = store.currentAccount.timing = store.login.timing = store.compliance.timing =
            timing;
        PassStoreGate();
        harness.Step(5);
        EXPECT_EQ(Flow().State(), Allowed);
        EXPECT_EQ(store.compliance.Count(), 1);
    }
}

TEST(Store, BothTimeOutsRunWhilePlayIsFrozenAndLateAnswersChangeNothing) {
    ServicesHarness harness;
    LocalStore& store = Local().store;
    store.initialization.timing = store.login.timing = Timing::Later;
    PassStoreGate();
    harness.Run(29);
    EXPECT_EQ(Flow().State(), Initializing);
    harness.Run(2);
    store.initialization.Release();
    EXPECT_EQ(Flow().State(), Error);

    PassStoreGate();
    store.initialization.Release();
    harness.Run(299);
    EXPECT_EQ(Flow().State(), SigningIn);
    harness.Run(2);
    store.login.Release();
    EXPECT_EQ(Flow().State(), RestartRequired);
}

TEST(Store, ACancelledOrFailedLoginCanBeRetried) {
    ServicesHarness harness;
    Local().store.loginOutcome = {Outcome::Kind::Cancelled};
    PassStoreGate();
    EXPECT_EQ(Flow().Message(), "登录已取消，可重新登录。");
    Local().store.loginOutcome = {.text = "player"};
    Local().store.compliance.exception = "offline";
    PassStoreGate();
    EXPECT_EQ(Flow().State(), Error);
    Local().store.compliance.exception.reset();
    PassStoreGate();
    EXPECT_EQ(Flow().State(), Allowed);
}

TEST(Store, ASecondAccountIsRefusedUntilARestartAndThenHasItsOwnSaves) {
    ServicesHarness harness;
    PassStoreGate();
    RodedUserSettings::Data().sensitivity = 2;
    Local().store.SendVerdict(1001);
    Local().store.loginOutcome.text = "second";
    PassStoreGate();
    EXPECT_EQ(Flow().State(), RestartRequired);
    EXPECT_THAT(Flow().Message(), HasSubstr("切换账号"));

    harness.Quit();
    Local().store.signedIn = "second";
    harness.Restart();
    EXPECT_EQ(Flow().State(), Allowed);
    EXPECT_EQ(RodedUserSettings::Data().sensitivity, 1);
    harness.Restart();
    EXPECT_EQ(RodedUserSettings::Data().sensitivity, 2);
}

TEST(Store, WhatCouldNotBeSavedAtAPauseIsNotLostOnReturn) {
    ServicesHarness harness;
    PassStoreGate();
    Time::SetScale(0.5f);
    RodedUserSettings::Data().sensitivity = 2;
    {
        const FullDisk full;
        RodedCodex::DiscoverRelic("dawnsheath");
        harness.SetPaused(true);
        ASSERT_FALSE(RodedSaveStore::LastError().empty());
    }
    EXPECT_EQ(Flow().State(), Suspended);
    harness.SetPaused(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(RodedUserSettings::Data().sensitivity, 2);
    EXPECT_TRUE(RodedCodex::FoundRelic("dawnsheath"));
}

TEST(StoreSettings, TakeOnlySecureAddressesOnRealHosts) {
    EXPECT_TRUE(TapTapSettings::IsHttpsUrl("HTTPS://zerur.test:8443/terms?x=1"));
    for (const char* address : {"", "/terms", "http://zerur.test", "https://me@zerur.test", "https://localhost/a",
                                "https://127.0.0.1", "https://[::1]/", "https://a.EXAMPLE.com", "https://a.invalid"}) {
        EXPECT_FALSE(TapTapSettings::IsHttpsUrl(address)) << address;
    }
    const TapTapSettings settings{
        .privacyPolicyUrl = "https://a.test", .userAgreementUrl = "https://a.test", .consentVersion = 0};
    std::string error;
    EXPECT_FALSE(settings.TryValidatePrivacy(error));
    EXPECT_EQ(error, "缺少运营主体；同意版本号必须大于或等于 1");
}

}  // namespace
}  // namespace Testing

/*
 * Checks the store gate from consent through initialisation, login and the compliance verdict to
 * play, and what is saved when access is lost. The local store is scripted per call with a timing,
 * an outcome or an exception, PassStoreGate goes through the gate as a player would, and Flow
 * tells the state reached. Two file interceptors, in force for as long as their objects live,
 * watch the order of saves or make them fail. While the gate blocks, play is frozen, so its time
 * limits cannot depend on scaled time.
 */
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "engine/core/time.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/save/ad_pass_store.h"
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
    // Looked up on each call and not kept, because a restart or a new harness may replace the
    // session.
    return RodedTapTapSession::Instance()->Flow();
}

struct FullDisk final : Files::Interceptor {
    // Documents are written to a .tmp file and then moved into place. Refusing the .tmp makes
    // saves fail while what is already on the disk can still be read.
    bool Allows(std::string_view /*operation*/, const std::string& path) override { return !path.ends_with(".tmp"); }
};

// Notes the documents in the order in which they reach the disk, the run when the gate asks for it. A background write
// that it starts is held until then, so that it is still pending when the others are saved.
class SaveOrder final : public Files::Interceptor {
public:
    class Play final : public GatedPlay {
    public:
        explicit Play(SaveOrder& order) : order(order) {}

        bool SaveRun() override {
            // The run is noted before the release. The other way round, the background write could
            // reach the list first.
            order.Note("run");
            order.Release();
            return true;
        }

    private:
        SaveOrder& order;
    };

    /// Forgets what was saved so far and starts a background write.
    void Pend() {
        {
            // `held` is set before the write starts, or the write could slip through. The lock is
            // given up again before WriteDeferred, because the write takes the same mutex in
            // Allows.
            const std::scoped_lock lock(mutex);
            held = true;
            saved.clear();
        }
        ASSERT_TRUE(RodedSaveStore::WriteDeferred(RodedAdPassStore::AccountName, RodedAdPassStore::AccountDocument{1}));
    }

    // Returns a copy made under the lock, since the background write may add to the list from its
    // own thread.
    std::vector<std::string> Saved() {
        const std::scoped_lock lock(mutex);
        return saved;
    }

    // Holds up the opening of the account's temporary file and notes a document when its finished
    // file is moved into place, "codex.json" as "codex". It returns true throughout, so no
    // operation is refused.
    bool Allows(std::string_view operation, const std::string& path) override {
        const std::string name = std::filesystem::path(path).filename();
        if (operation == "open" && name == "adpass_account.json.tmp") {
            std::unique_lock lock(mutex);
            // A read would wait for this write, and so never come to release it.
            EXPECT_TRUE(released.wait_for(lock, std::chrono::seconds(10), [&] { return !held; }));
            // After a wait that ran out, this keeps a later opening from waiting ten seconds
            // again.
            held = false;
        } else if (operation == "replace" && name.ends_with(".json")) {
            Note(name.substr(0, name.size() - std::string_view(".json").size()));
        }
        return true;
    }

private:
    void Note(std::string name) {
        const std::scoped_lock lock(mutex);
        saved.push_back(std::move(name));
    }

    void Release() {
        {
            const std::scoped_lock lock(mutex);
            held = false;
        }
        // Notified after the lock is given up, so that the woken thread can take the mutex at
        // once.
        released.notify_all();
    }

    // Guards `held` and `saved`, which the test's thread and the background write both use.
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    std::vector<std::string> saved;
};

TEST(Store, SavesTheRunFirstAndTheSettingsLastWhenAccessIsLostAndAtQuit) {
    SaveOrder order;
    // Set before the harness is built, because loading the platform asks for the play. `order` is
    // declared first and so outlives the harness that refers to it.
    ServicesHarness::play = [&] { return std::make_unique<SaveOrder::Play>(order); };
    ServicesHarness harness;
    PassStoreGate();
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        // Every read waits for the write in the background, so the records are read first.
        RodedCodex::FoundRelic("apron");
        RodedAchievements::Has(RodedAchievements::kClear);
        order.Pend();
        // A relic that is new in each round, so that the codex has a change to save both times.
        RodedCodex::DiscoverRelic(quit ? "apron" : "badge");
        // The store is busy, so this waits to be saved with the rest.
        RodedAchievements::Earn(quit ? RodedAchievements::kClear : RodedAchievements::kFirstDeath, false);
        quit ? harness.Quit() : harness.SetPaused(true);
        EXPECT_THAT(order.Saved(), testing::ElementsAre("run", "adpass_account", "codex", "achievements", "settings"));
        if (!quit) {
            harness.SetPaused(false);
            // Access must be back before the second round, otherwise quitting would have no loss
            // of access to react to.
            ASSERT_EQ(Flow().State(), Allowed);
        }
    }
}

TEST(Store, CallsNoServiceBeforeConsentAndAsksForItOnlyOnce) {
    ServicesHarness harness;
    // Asking for the login is not consent: 20 seconds later the flow still waits, time stands
    // still and the store, the ads and the analytics have not been called.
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
    harness.Step();
    // The consent given before the restart still counts, so one frame is enough and the player is
    // not asked again.
    EXPECT_EQ(Flow().State(), Allowed);
    // Works on a copy, so raising the version leaves the loaded settings alone. Consent to the old
    // version does not cover the new one.
    TapTapSettings revised = *TapTapSettings::Load();
    ++revised.consentVersion;
    EXPECT_FALSE(RodedPrivacyConsent::IsAccepted(&revised));
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

// The sign-in goes on in the frame after the store has answered, never inside the store's own call.
TEST(Store, GoesOnFromTheInitialisationInTheNextFrame) {
    ServicesHarness harness;
    RodedTapTapSession::Instance()->AcceptAndLogin();
    EXPECT_EQ(Local().store.initialization.Count(), 1);
    EXPECT_EQ(Local().store.currentAccount.Count(), 0);
    EXPECT_EQ(Flow().State(), Initializing);
    harness.Step();
    EXPECT_EQ(Local().store.currentAccount.Count(), 1);
    EXPECT_EQ(Flow().State(), Allowed);
}

TEST(Store, EachVerdictLeadsToItsStateAtLoginAndDuringPlay) {
    const std::pair<int, RodedTapTapAccessFlow::AccessState> verdicts[] = {
        {500, Allowed},     {1000, ReadyToLogin}, {1001, ReadyToLogin}, {1030, Restricted},   {1050, Restricted},
        {1100, Restricted}, {1200, Error},        {9002, Error},        {77, RestartRequired}};
    for (const auto& [code, state] : verdicts) {
        for (const bool duringPlay : {false, true}) {
            SCOPED_TRACE(code);
            ServicesHarness harness;
            // For the case during play the login itself gets 500, which allows it, and the verdict
            // under test is sent afterwards. For the login case the same verdict simply comes a
            // second time and must leave the state as it is.
            Local().store.verdict = duringPlay ? 500 : code;
            PassStoreGate();
            Local().store.SendVerdict(code);
            EXPECT_EQ(Flow().State(), state);
            EXPECT_EQ(RodedTapTapSession::BlocksGameplay(), state != Allowed);
            // The verdicts that lead back to ReadyToLogin, 1000 and 1001, also sign the account
            // out. The others keep it signed in.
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
        // Gives answers from another thread a few frames to be taken up.
        harness.Step(5);
        EXPECT_EQ(Flow().State(), Allowed);
        // Each step answered twice, yet the step after it was started once.
        EXPECT_EQ(store.compliance.Count(), 1);
    }
}

TEST(Store, BothTimeOutsRunWhilePlayIsFrozenAndLateAnswersChangeNothing) {
    ServicesHarness harness;
    LocalStore& store = Local().store;
    store.initialization.timing = store.login.timing = Timing::Later;
    PassStoreGate();
    // Still waiting at 29 seconds and failed at 31, so the limit for the initialisation is 30. The
    // answer released afterwards must not lift the error.
    harness.Run(29);
    EXPECT_EQ(Flow().State(), Initializing);
    harness.Run(2);
    store.initialization.Release();
    EXPECT_EQ(Flow().State(), Error);

    // The failed start can be tried again. Its answer leads on to the login, which has a limit of
    // 300 seconds and ends in RestartRequired, not in an error that can be retried.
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
    // The login succeeds this time and the check after it throws, which has to end in Error and
    // not escape to the caller.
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
    // The first account's saves are already loaded in this process, so another account may not go
    // on without a restart.
    PassStoreGate();
    EXPECT_EQ(Flow().State(), RestartRequired);
    EXPECT_THAT(Flow().Message(), HasSubstr("切换账号"));

    harness.Quit();
    // Set between the quit and the restart, so that the new launch finds the second account signed
    // in.
    Local().store.signedIn = "second";
    harness.Restart();
    harness.Step();
    EXPECT_EQ(Flow().State(), Allowed);
    // The default, and not the 2 that the first account chose. After the next restart, for which
    // no other account is set, the 2 is back.
    EXPECT_EQ(RodedUserSettings::Data().sensitivity, 1);
    harness.Restart();
    harness.Step();
    EXPECT_EQ(RodedUserSettings::Data().sensitivity, 2);
}

TEST(Store, WhatCouldNotBeSavedAtAPauseIsNotLostOnReturn) {
    ServicesHarness harness;
    PassStoreGate();
    // A scale other than 1 shows that the return restores the value from before the pause and does
    // not just set time running.
    Time::SetScale(0.5f);
    RodedUserSettings::Data().sensitivity = 2;
    {
        // The disk is full just for this block. The pause tries to save and fails, and the return
        // happens with a working disk.
        const FullDisk full;
        RodedCodex::DiscoverRelic("dawnsheath");
        harness.SetPaused(true);
        ASSERT_FALSE(RodedSaveStore::LastError().empty());
    }
    EXPECT_EQ(Flow().State(), Suspended);
    harness.SetPaused(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The settings and the relic must come from memory: reading the documents again on return
    // would bring back the older state on the disk.
    EXPECT_EQ(RodedUserSettings::Data().sensitivity, 2);
    EXPECT_TRUE(RodedCodex::FoundRelic("dawnsheath"));
}

TEST(StoreSettings, TakeOnlySecureAddressesOnRealHosts) {
    // The scheme may be in capitals, and a port and a query are accepted.
    EXPECT_TRUE(TapTapSettings::IsHttpsUrl("HTTPS://zerur.test:8443/terms?x=1"));
    // Refused are a missing or plain http scheme, user information, localhost, numeric addresses
    // and reserved names. The host is compared without regard to case, as a.EXAMPLE.com shows.
    for (const char* address : {"", "/terms", "http://zerur.test", "https://me@zerur.test", "https://localhost/a",
                                "https://127.0.0.1", "https://[::1]/", "https://a.EXAMPLE.com", "https://a.invalid"}) {
        EXPECT_FALSE(TapTapSettings::IsHttpsUrl(address)) << address;
    }
    const TapTapSettings settings{
        .privacyPolicyUrl = "https://a.test", .userAgreementUrl = "https://a.test", .consentVersion = 0};
    std::string error;
    EXPECT_FALSE(settings.TryValidatePrivacy(error));
    // Both faults are reported in one message: the missing operator, and a version of 0 where at
    // least 1 is needed. The two valid addresses add nothing to it.
    EXPECT_EQ(error, "缺少运营主体；同意版本号必须大于或等于 1");
}

}  // namespace
}  // namespace Testing

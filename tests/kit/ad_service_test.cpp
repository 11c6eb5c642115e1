/*
 * Runs the ad service against fakes of the SDK, the launch environment and the failure dialog. The
 * fakes decide little themselves: they write calls and callbacks into one shared record, and a
 * test fires those callbacks later, in the order it wants, to act out late answers, retries and
 * repeated events. What the service passes on is collected as lists of states, flags or words, so
 * that order and number can be compared. The last test needs no service and checks only the limits
 * for a long wait.
 */
#include "kit/ads/ad_service.h"

#include <gmock/gmock.h>

namespace Tessaro::Dirichlet {
namespace {

using State = InitializationState;
using testing::ElementsAre;

/// What the service asked of the SDK and of the player, with the answers still to give.
struct Asked {
    // Index n here and in the failures belongs to the same attempt, because Initialize appends to
    // both lists at once.
    std::vector<Completion> successes;
    std::vector<FailureHandler> failures;
    int preloads = 0;
    // Holds the callbacks of the latest show only; another show that reached the backend would
    // overwrite them.
    BackendCallbacks show;
    Event<> delayEnds;
    // One entry for each dialog shown, holding the flag that says whether a retry had already been
    // made.
    std::vector<bool> dialogs;
    double now = 0;
};

class ScriptedBackend final : public IAdBackend {
public:
    explicit ScriptedBackend(Asked& asked) : asked(asked) {}

    bool IsSupported() const override { return true; }

    void Initialize(const DirichletOptions& /*options*/, Completion success, FailureHandler failure) override {
        asked.successes.push_back(std::move(success));
        asked.failures.push_back(std::move(failure));
    }

    // Answers before it returns, so no test has to drive the permission step.
    void RequestPermissionsIfNeeded(Completion completed, FailureHandler /*failure*/) override { completed(); }
    void Preload(const RewardPlacement& /*placement*/, std::string_view /*userId*/) override { ++asked.preloads; }

    void Show(const RewardPlacement& /*placement*/, std::string_view /*userId*/, BackendCallbacks callbacks) override {
        asked.show = std::move(callbacks);
    }

private:
    Asked& asked;
};

class FirstLaunch final : public IInitialPreloadEnvironment {
public:
    explicit FirstLaunch(Asked& asked) : asked(asked) {}

    bool IsFirstLaunch() override { return true; }
    std::string AppVersion() override { return "1"; }
    std::int64_t BuildUtcSeconds() override { return 0; }
    std::int64_t LaunchUtcSeconds() override { return 0; }
    // The length of the wait is ignored. The callback runs when a test raises the event, so no
    // real time passes.
    Subscription Delay(double /*seconds*/, std::function<void()> completed) override {
        return asked.delayEnds.Subscribe(std::move(completed));
    }

private:
    Asked& asked;
};

class NotedDialog final : public IInitializationFailureDialog {
public:
    explicit NotedDialog(Asked& asked) : asked(asked) {}

    void Show(const AdError& /*error*/, bool retried) override { asked.dialogs.push_back(retried); }
    void Dismiss() override {}

private:
    Asked& asked;
};

// Turns each callback into a word, so that one list shows both what was passed on and in which
// order.
struct HeardAd final : IRewardVideoAdListener {
    std::vector<std::string> heard;

    void OnAdShow() override { heard.emplace_back("shown"); }
    void OnAdClick() override { heard.emplace_back("clicked"); }
    void OnAdClose() override { heard.emplace_back("closed"); }
    void OnRewardVerify(const RewardVerifyArgs& args) override {
        heard.emplace_back(args.isVerified ? "verified" : "unverified");
    }
    void OnError(const AdError& error) override { heard.push_back("error " + error.code); }
};

// Adds an identity and a space ID to the defaults, which is enough for the service to accept them.
// The defaults must already hold a placement, or index 0 would not exist.
DirichletOptions Valid() {
    DirichletOptions options = DirichletOptions::Defaults();
    options.mediaId = 1;
    options.mediaName = "Zerur";
    options.mediaKey = "key1";
    options.rewarded[0].spaceId = 2;
    return options;
}

class AdService : public testing::Test {
protected:
    // Leaves the service waiting for an answer: the callbacks of attempt 0 are now in the record,
    // and the test has to fire one of them.
    void Start() {
        std::string message;
        EXPECT_TRUE(service->InitializeOptions(Valid(), message));
    }

    // Must stay above the service. The fakes and the clock refer to it, and members are built in
    // order and destroyed in reverse, so it exists before them and is still there when the fixture
    // lets go of the service.
    Asked asked;
    std::shared_ptr<LuDirichletSDK> service = std::make_shared<LuDirichletSDK>(
        std::make_unique<ScriptedBackend>(asked), [this] { return asked.now; }, std::make_unique<FirstLaunch>(asked),
        std::make_unique<NotedDialog>(asked));
};

TEST_F(AdService, GivesUpOnlyAfterOneAutomaticRetryAndIgnoresAnEarlierAttempt) {
    std::vector<State> changes;
    int failures = 0;
    std::vector<std::string> lines;
    const Subscription changed =
        service->InitializationChanged.Subscribe([&](State state) { changes.push_back(state); });
    const Subscription failed = service->InitializationFailed.Subscribe([&](const AdError&) { ++failures; });
    const Subscription logged = service->Diagnostic.Subscribe([&](const std::string& line) { lines.push_back(line); });
    Start();
    asked.failures[0](AdError{"40001", "timeout"});
    EXPECT_THAT(lines, testing::Contains("初始化失败，正在自动重试（1/1）：Plugin / 40001: timeout"));
    // The failure has already started attempt 1, so this late success of attempt 0 must not make
    // the service ready.
    asked.successes[0]();
    EXPECT_EQ(service->Initialization(), State::Initializing);

    // A failure that carries no error still ends the retry, and the service fills in the code
    // init_error. The automatic retry is not announced, so Initializing appears only once among
    // the changes.
    asked.failures[1](std::nullopt);
    EXPECT_THAT(changes, ElementsAre(State::Initializing, State::Failed));
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(asked.dialogs, ElementsAre(true));
    EXPECT_EQ(service->LastInitializationError()->code, "init_error");

    // The retry asked for by hand is the third call to the backend, hence index 2 below.
    EXPECT_TRUE(service->RetryInitialization());
    asked.successes[2]();
    EXPECT_EQ(service->Initialization(), State::Ready);
    std::string message;
    // Once the service is ready, even the same options are refused, and the reason comes back
    // through the message.
    EXPECT_FALSE(service->InitializeOptions(Valid(), message));
    EXPECT_EQ(message, "SDK 已初始化，不能在运行中切换媒体配置");
}

TEST_F(AdService, ShowsOneAdAtATimeAndPassesNothingAfterTheFirstVerifiedReward) {
    Start();
    asked.successes[0]();
    const auto ad = std::make_shared<HeardAd>();
    // A blank scenario is reported as the default one.
    service->ShowRewarded(ad, " ");
    EXPECT_EQ(service->GetDiagnostics().adScenario, "default");
    const auto second = std::make_shared<HeardAd>();
    service->ShowRewarded(second, "relic");
    // The refusal goes to the second listener alone; the first ad's list, checked at the end,
    // holds no error.
    EXPECT_THAT(second->heard, ElementsAre("error ad_busy"));

    // A show during the first launch's wait takes the place of the preload.
    asked.delayEnds.Raise();
    EXPECT_EQ(asked.preloads, 0);

    const BackendCallbacks sdk = asked.show;
    sdk.shown();
    sdk.shown();
    // Of these four answers the two unverified ones and the first verified one get through, and
    // the second verified one is dropped, as the repeated shown was. Closing is still passed on
    // after the reward, but the failure and the click that follow are not.
    for (const bool verified : {false, false, true, true}) {
        sdk.reward({.verified = verified});
    }
    sdk.closed();
    sdk.failed(std::nullopt);
    sdk.clicked();
    EXPECT_THAT(ad->heard, ElementsAre("shown", "unverified", "unverified", "verified", "closed"));
    EXPECT_EQ(service->Rewarded(), RewardedState::Idle);
}

// Both limits are inclusive: loading is long from 30 seconds and showing from 120, while 29.9 and
// 119.9 fall just short. Being idle is never long, not even at 500.
TEST(ServiceDiagnostics, CallALoadLongAfterHalfAMinuteAndAShowAfterTwo) {
    const std::pair<ServiceDiagnostics, bool> cases[] = {
        {{OperationStage::Idle, 500}, false},         {{OperationStage::LoadingReward, 29.9}, false},
        {{OperationStage::LoadingReward, 30}, true},  {{OperationStage::ShowingReward, 119.9}, false},
        {{OperationStage::ShowingReward, 120}, true},
    };
    for (const auto& [diagnostics, longWaiting] : cases) {
        EXPECT_EQ(diagnostics.IsLongWaiting(), longWaiting) << diagnostics.ToString();
    }
}

}  // namespace
}  // namespace Tessaro::Dirichlet

#pragma once

#include "kit/ads/ad_backend.h"
#include "kit/ads/failure_dialog.h"
#include "kit/ads/launch_environment.h"
#include "kit/ads/service_diagnostics.h"
#include "kit/kit.h"

namespace Tessaro::Dirichlet {

/// The rewarded-ad service: it starts the SDK once, with one automatic retry, preloads the placement, and shows one ad
/// at a time. It must be held by a `std::shared_ptr`, so that a late callback can tell that it is gone. Main thread
/// only.
class LuDirichletSDK : public std::enable_shared_from_this<LuDirichletSDK> {
public:
    static constexpr std::string_view Release = DirichletOptions::kRelease;

    /// Steadily increasing seconds.
    using Clock = std::function<double()>;

    /// The service over the kit's ports. `Reset` retires it, and the next call makes another.
    static LuDirichletSDK& Instance();
    static void Reset();

    explicit LuDirichletSDK(std::unique_ptr<IAdBackend> backend, Clock clock = {},
                            std::unique_ptr<IInitialPreloadEnvironment> preloadEnvironment = {},
                            std::unique_ptr<IInitializationFailureDialog> initializationFailureDialog = {});

    GuardedEvent<InitializationState> InitializationChanged;

    /// Once for each start that has failed for good.
    GuardedEvent<const AdError&> InitializationFailed;

    /// Every line that the service logs, redacted.
    GuardedEvent<const std::string&> Diagnostic;

    InitializationState Initialization() const { return initialization; }
    RewardedState Rewarded() const;
    bool IsSupported() const { return backend->IsSupported(); }
    bool IsBusy() const { return active != nullptr; }
    bool CanRetry() const;
    bool WasPreloadInvoked() const { return preloadInvoked; }
    ServiceDiagnostics GetDiagnostics() const;

    /// These may quote the SDK's errors as they came.
    const std::string& Status() const { return status; }
    const std::string& LastCallMessage() const { return lastCallMessage; }
    const std::optional<AdError>& LastInitializationError() const { return lastInitializationError; }
    const std::optional<AdError>& LastRewardedError() const { return lastRewardedError; }

    /// True when an attempt has begun and has not failed yet. The first two start from the project's configuration.
    bool Initialize();
    bool TryInitialize(std::string& message);
    bool InitializeOptions(const DirichletOptions& options, std::string& message, std::string playerId = {});
    bool RetryInitialization();
    bool TryRetryInitialization(std::string& message);

    /// Every outcome goes to the listener; a refusal does so before this returns.
    void ShowRewarded(std::shared_ptr<IRewardVideoAdListener> listener, std::string_view adScenario);

    /// Ends the session for good: later calls are refused and later callbacks ignored.
    void Retire();

private:
    struct Request {
        std::string placement;
        std::string adScenario;
        std::shared_ptr<IRewardVideoAdListener> listener;
        bool shown = false;
        bool verified = false;
    };

    /// Makes a callback that does nothing once the service is gone or retired.
    template <class Callback>
    auto WhileLive(Callback callback) {
        return [weak = weak_from_this(), callback](const auto&... args) {
            if (const auto self = weak.lock(); self && !self->retired) {
                callback(args...);
            }
        };
    }

    std::optional<std::string> RefuseStart();
    bool Start(const DirichletOptions& options, std::string& message, std::string playerId, bool isRetry);
    bool FailProjectConfiguration(const AdError& error, bool dialogAllowed, std::string& message);
    std::optional<std::string> ApplyStartupRestriction();
    int OpenAttempt();
    void ContinueAttempt(int token);
    bool IsCurrent(int token) const;
    void StartSdk(int token);
    void Succeed(int token);
    void Fail(int token, const std::optional<AdError>& reported, bool dialogAllowed = true);
    void SetState(InitializationState state, std::string text);
    void EnterStage(OperationStage next);
    void WriteLog(std::string_view text);

    void PrepareInitialPreload();
    void Preload(std::string_view reason);
    std::optional<AdError> RefuseShow() const;
    BackendCallbacks CallbacksFor(const std::shared_ptr<Request>& request);
    void OnShown();
    void OnReward(const AdSdkReward& reward);
    void OnShowFailed(const std::optional<AdError>& reported);
    std::shared_ptr<IRewardVideoAdListener> EndRequest();

    std::unique_ptr<IAdBackend> backend;
    Clock clock;
    std::unique_ptr<IInitialPreloadEnvironment> environment;
    std::unique_ptr<IInitializationFailureDialog> dialog;

    InitializationState initialization = InitializationState::NotInitialized;
    std::string status = "等待游戏初始化";
    std::string lastCallMessage;
    std::optional<AdError> lastInitializationError;
    std::optional<AdError> lastRewardedError;

    /// The session's snapshot, from the first start on.
    std::optional<DirichletOptions> configuration;
    std::string userId;

    /// Counts the attempts, and tells the callbacks of an earlier one that they are stale.
    int attempt = 0;
    bool retired = false;
    bool permissionsResolved = false;
    bool automaticRetryUsed = false;

    bool preloadInvoked = false;
    Subscription pendingPreload;
    std::shared_ptr<Request> active;

    OperationStage stage = OperationStage::Idle;
    double stageStarted = 0;
    double operationStarted = 0;
};

}  // namespace Tessaro::Dirichlet

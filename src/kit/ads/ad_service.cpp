// The session of `LuDirichletSDK`, and how it starts the SDK.

#include "kit/ads/ad_service.h"

#include "engine/core/time.h"

namespace Tessaro::Dirichlet {
namespace {

using State = InitializationState;

// Takes the ad SDK from a configuration to `Ready` or `Failed`, with callbacks deciding the
// outcome. `Start` stores the session's snapshot and opens a numbered attempt; `ContinueAttempt`
// passes the permission step, `StartSdk` hands over to the backend, and `Succeed` or `Fail`
// settles it. `attempt`, `initialization` and `retired` together decide whether a callback still
// counts. Event handlers and backends may call back into the service at once, so the steps set
// their state before they raise an event and check it again afterwards.
std::shared_ptr<LuDirichletSDK> instance;

}  // namespace

LuDirichletSDK& LuDirichletSDK::Instance() {
    if (!instance) {
        instance = std::make_shared<LuDirichletSDK>(std::make_unique<OfficialBackend>());
    }
    return *instance;
}

void LuDirichletSDK::Reset() {
    // The slot is emptied before `Retire` runs, so code that calls `Instance` meanwhile gets a new
    // service, while `old` keeps the retiring one alive until it is done.
    if (const auto old = std::exchange(instance, nullptr)) {
        old->Retire();
    }
}

// In the initializer list, `backend` and `clock` mean the parameters, not the members of the same
// name. An empty clock, environment or dialog is replaced by the default one; the backend has no
// such fallback.
LuDirichletSDK::LuDirichletSDK(std::unique_ptr<IAdBackend> backend, Clock clock,
                               std::unique_ptr<IInitialPreloadEnvironment> preloadEnvironment,
                               std::unique_ptr<IInitializationFailureDialog> initializationFailureDialog)
    : backend(std::move(backend)),
      clock(clock ? std::move(clock) : Time::PreciseUnscaledNow),
      environment(preloadEnvironment ? std::move(preloadEnvironment) : std::make_unique<InitialPreloadEnvironment>()),
      dialog(initializationFailureDialog ? std::move(initializationFailureDialog)
                                         : std::make_unique<InitializationFailureDialog>()) {}

bool LuDirichletSDK::CanRetry() const {
    // A failure to load or validate the project's configuration leaves `configuration` empty, so
    // it cannot be retried from here; `TryInitialize` reads the asset again instead.
    return !retired && IsSupported() && initialization == State::Failed && configuration;
}

ServiceDiagnostics LuDirichletSDK::GetDiagnostics() const {
    // With the stage begun at 12, the operation at 10 and the clock at 15, the two ages are 3 and
    // 5 seconds. Both are 0 when idle, whatever the old start times say.
    const auto since = [&](double start) { return stage == OperationStage::Idle ? 0 : std::max(0.0, clock() - start); };
    return {stage,
            since(stageStarted),
            since(operationStarted),
            active ? active->placement : "",
            active ? active->adScenario : "",
            attempt};
}

bool LuDirichletSDK::Initialize() {
    return TryInitialize(lastCallMessage);
}

bool LuDirichletSDK::TryInitialize(std::string& message) {
    if (!DirichletConfig::ProjectEnabled()) {
        message = status = "广告服务尚未启用；等待项目配置。";
        return false;
    }
    if (const std::optional<std::string> refusal = RefuseStart()) {
        message = *refusal;
        return false;
    }
    // After a failed start the session's own snapshot is used again, and the project's asset is
    // not read a second time.
    if (CanRetry()) {
        return TryRetryInitialization(message);
    }
    DirichletOptions options;
    try {
        options = DirichletOptions::FromLegacy(*DirichletConfig::Project());
    } catch (const std::exception& error) {
        return FailProjectConfiguration({"project_config_load_failed", error.what()}, false, message);
    }
    if (const std::optional<std::string> problem = options.Validate()) {
        // No snapshot exists yet for `Fail` to consult, so the dialog setting is passed along from
        // the rejected options.
        return FailProjectConfiguration({"project_config_invalid", *problem}, options.showInitializationFailureDialog,
                                        message);
    }
    return Start(options, message, {}, false);
}

bool LuDirichletSDK::InitializeOptions(const DirichletOptions& options, std::string& message, std::string playerId) {
    return Start(options, message, std::move(playerId), false);
}

bool LuDirichletSDK::RetryInitialization() {
    return TryRetryInitialization(lastCallMessage);
}

bool LuDirichletSDK::TryRetryInitialization(std::string& message) {
    if (!CanRetry()) {
        message = "仅在初始化流程失败后可以重试";
        return false;
    }
    return Start(*configuration, message, userId, true);
}

void LuDirichletSDK::Retire() {
    // The flag is set before anything is torn down: whatever the dialog calls back into then finds
    // the session retired, and a second call does nothing.
    if (std::exchange(retired, true)) {
        return;
    }
    pendingPreload.End();
    GuardedCall([&] { dialog->Dismiss(); });
    configuration.reset();
    active.reset();
    preloadInvoked = false;
    userId.clear();
    InitializationChanged.Clear();
    InitializationFailed.Clear();
    Diagnostic.Clear();
    lastCallMessage.clear();
    lastInitializationError.reset();
    lastRewardedError.reset();
    status = "会话已结束";
    initialization = State::NotInitialized;
    stage = OperationStage::Idle;
}

// An unsupported platform is the one refusal that also replaces `status`; the others leave the
// running or finished session's status as it is.
std::optional<std::string> LuDirichletSDK::RefuseStart() {
    if (!IsSupported()) {
        return status = "当前环境仅预览；本版仅支持 Android 设备 SDK";
    }
    if (retired) {
        return "会话已结束";
    }
    if (initialization == State::Ready) {
        return "SDK 已初始化，不能在运行中切换媒体配置";
    }
    if (initialization == State::Initializing) {
        return "正在初始化，请等待回调";
    }
    return std::nullopt;
}

bool LuDirichletSDK::Start(const DirichletOptions& options, std::string& message, std::string playerId, bool isRetry) {
    std::optional<std::string> refusal = RefuseStart();
    if (!refusal) {
        refusal = options.Validate();
    }
    if (refusal) {
        message = *refusal;
        return false;
    }
    configuration = options.Snapshot();
    userId = std::move(playerId);
    // A retry skips this, because its options come from the snapshot that the first start has
    // already restricted.
    const std::optional<std::string> restriction = isRetry ? std::nullopt : ApplyStartupRestriction();
    // A manual retry keeps a finished permission step, while a fresh start goes through it again.
    permissionsResolved = isRetry && permissionsResolved;
    automaticRetryUsed = false;
    GuardedCall([&] { dialog->Dismiss(); });

    if (!retired) {
        const int token = OpenAttempt();
        // Set once per start: an automatic retry restarts the stage's time but not this one, so
        // the operation's age spans both attempts.
        operationStarted = clock();
        SetState(State::Initializing,
                 stage == OperationStage::WaitingPermissions ? "等待权限申请流程结束" : "初始化中");
        if (restriction) {
            WriteLog(*restriction);
        }
        ContinueAttempt(token);
    }
    // The attempt may already have failed inside `ContinueAttempt`, in which case the caller gets
    // the final error rather than the notice that it has started.
    message = initialization == State::Failed ? status : "已启动初始化流程，结果以回调为准";
    return !retired && initialization != State::Failed;
}

// Poses as a running attempt so that `Fail` accepts the token. `configuration` is empty here, so
// `Fail` goes straight to the final failure without an automatic retry.
bool LuDirichletSDK::FailProjectConfiguration(const AdError& error, bool dialogAllowed, std::string& message) {
    automaticRetryUsed = false;
    initialization = State::Initializing;
    Fail(++attempt, error, dialogAllowed);
    message = status;
    return false;
}

std::optional<std::string> LuDirichletSDK::ApplyStartupRestriction() {
    RewardPlacement& placement = configuration->rewarded.front();
    std::optional<std::string> text;
    Attempt([&] {
        if (!placement.preloadAfterInitialization || !placement.skipPreloadForRecentBuild ||
            !environment->IsFirstLaunch()) {
            return;
        }
        if (const auto reason = InitialPreloadEnvironment::IsRestrictedEntry(environment->BuildUtcSeconds(),
                                                                             environment->LaunchUtcSeconds())) {
            text = fmt::format("当前版本 {}：{}；本次不主动预加载或申请权限，alist/isCanUsePhoneState 关闭",
                               environment->AppVersion(), *reason);
        }
    });
    // The switches change together, and only once the text is complete, so a failed environment
    // query alters none of them. This has to precede `OpenAttempt`, which reads the permission
    // switch to choose the stage.
    if (text) {
        configuration->restrictStartupPrivacy = true;
        configuration->requestPermissionsBeforeInitialization = false;
        placement.preloadAfterInitialization = false;
    }
    return text;
}

// Raising `attempt` makes the callbacks of the previous one stale. If attempt 1 fails in the SDK
// after the permission step, attempt 2 goes straight to the SDK; if the permission step itself
// failed, attempt 2 asks again.
int LuDirichletSDK::OpenAttempt() {
    lastInitializationError.reset();
    EnterStage(configuration->requestPermissionsBeforeInitialization && !permissionsResolved
                   ? OperationStage::WaitingPermissions
                   : OperationStage::InitializingSdk);
    return ++attempt;
}

void LuDirichletSDK::ContinueAttempt(int token) {
    if (!IsCurrent(token)) {
        return;
    }
    if (stage != OperationStage::WaitingPermissions) {
        StartSdk(token);
        return;
    }
    // Leaving the waiting stage is what makes a repeated or late answer harmless: the token alone
    // would still match while the SDK starts.
    const auto waiting = [this, token] { return IsCurrent(token) && stage == OperationStage::WaitingPermissions; };
    const auto completed = WhileLive([this, token, waiting] {
        if (waiting()) {
            permissionsResolved = true;
            StartSdk(token);
        }
    });
    const auto failed = WhileLive([this, token, waiting](const std::optional<AdError>& error) {
        if (waiting()) {
            Fail(token, error);
        }
    });
    try {
        backend->RequestPermissionsIfNeeded(completed, failed);
    } catch (const std::exception& error) {
        Fail(token, AdError{"permission_request_exception", error.what()});
    }
}

bool LuDirichletSDK::IsCurrent(int token) const {
    return !retired && attempt == token && initialization == State::Initializing;
}

void LuDirichletSDK::StartSdk(int token) {
    EnterStage(OperationStage::InitializingSdk);
    status = "等待官方 SDK 初始化结果";
    WriteLog("权限步骤结束，开始初始化官方 SDK");
    // A `Diagnostic` handler may have retired the service during the log line, which empties the
    // `configuration` used below.
    if (!IsCurrent(token)) {
        return;
    }
    try {
        backend->Initialize(*configuration, WhileLive([this, token] { Succeed(token); }),
                            WhileLive([this, token](const std::optional<AdError>& error) { Fail(token, error); }));
    } catch (const std::exception& error) {
        Fail(token, AdError{"init_exception", error.what()});
    }
}

void LuDirichletSDK::Succeed(int token) {
    if (IsCurrent(token)) {
        EnterStage(OperationStage::Idle);
        // Set ahead of the preload, whose log lines reach handlers: one that shows an ad at that
        // point is accepted.
        initialization = State::Ready;
        PrepareInitialPreload();
        SetState(State::Ready, "设备 SDK 已初始化");
    }
}

void LuDirichletSDK::Fail(int token, const std::optional<AdError>& reported, bool dialogAllowed) {
    if (!IsCurrent(token)) {
        return;
    }
    const AdError error = reported.value_or(AdError{"init_error", "SDK 未提供初始化错误详情"});
    // The first failure of attempt 1 opens attempt 2 while the state stays `Initializing`, so no
    // event is raised. When attempt 2 fails, the flag is already set and the failure is final.
    // `Start` clears the flag, so each manual retry has an automatic one of its own.
    if (configuration && !std::exchange(automaticRetryUsed, true)) {
        const int retry = OpenAttempt();
        status = "初始化失败，正在自动重试（1/1）：" + error.ToString();
        WriteLog(status);
        ContinueAttempt(retry);
        return;
    }
    lastInitializationError = error;
    EnterStage(OperationStage::Idle);
    if (dialogAllowed && (!configuration || configuration->showInitializationFailureDialog)) {
        GuardedCall([&] { dialog->Show(error, automaticRetryUsed); });
    }
    SetState(State::Failed, "初始化失败：" + error.ToString());
    // A handler of the state change above may already have started a retry or retired the service;
    // the failure is then out of date and is not announced further.
    InitializationFailed.RaiseWhile([&] { return attempt == token && initialization == State::Failed; }, error);
}

void LuDirichletSDK::SetState(InitializationState state, std::string text) {
    if (retired) {
        return;
    }
    // Remembered so that handlers later in the list are not told of a state that an earlier
    // handler has already replaced.
    const int token = attempt;
    initialization = state;
    status = std::move(text);
    WriteLog(status);
    InitializationChanged.RaiseWhile([&] { return attempt == token && initialization == state; }, state);
}

void LuDirichletSDK::EnterStage(OperationStage next) {
    stage = next;
    stageStarted = clock();
}

// `Diagnostic` gets the line even when debug logging is off; that switch governs the engine log
// alone.
void LuDirichletSDK::WriteLog(std::string_view text) {
    const std::string line = Redacted(text);
    if (configuration && configuration->debugLogging) {
        Log::Info("[Dirichlet Integration] {}", line);
    }
    Diagnostic.Raise(line);
}

}  // namespace Tessaro::Dirichlet

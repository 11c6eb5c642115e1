/*
 * Connects the ad service to the SDK and Android ports, translating requests on the way in and
 * answers on the way out. Initialization passes through AndroidPrivacyBridge, which hands over the
 * privacy switches together with the SDK options and lets a ListenerProxy settle the outcome.
 * Permission requests are tracked by a shared batch that finishes when its last name is answered.
 * Preload and Show build the same kind of request, and Show also adapts the SDK's listener to the
 * service's callbacks.
 */
#include "kit/ads/ad_backend.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/io/tasks.h"
#include "kit/kit.h"

namespace Tessaro::Dirichlet {
namespace {

constexpr int kRewardedAdType = 3;

class ListenerProxy {
public:
    ListenerProxy(Completion success, FailureHandler failure)
        : success(std::move(success)), failure(std::move(failure)) {}

    void Complete(std::optional<AdError> error) {
        // The atomic exchange lets one caller through even if two answers arrive at once. The
        // handlers are moved out below, so a second pass would find them empty.
        if (completed.exchange(true)) {
            return;
        }
        MainThread::Post([succeed = std::move(success), fail = std::move(failure), error = std::move(error)] {
            GuardedCall([&] { error ? fail(error) : succeed(); });
        });
    }

private:
    std::atomic<bool> completed = false;
    Completion success;
    FailureHandler failure;
};

AdSdkOptions BuildInitializationOptions(const DirichletOptions& options) {
    return {.mediaId = options.mediaId,
            .mediaName = options.mediaName,
            .mediaKey = options.mediaKey,
            .debug = options.debugLogging,
            .shake = options.shakeEnabled,
            .initializationTimeout = options.initializationTimeoutSeconds * 1000};
}

AdRequest Request(const RewardPlacement& placement, std::string_view userId) {
    // An empty id is sent as no id at all, not as an empty string.
    return {placement.spaceId, placement.rewardName, placement.rewardAmount,
            userId.empty() ? std::nullopt : std::optional<std::string>(userId)};
}

AdError Convert(const std::optional<AdSdkError>& error) {
    // A missing error is replaced by a general one, so the failure handler of Show always gets a
    // code and a message.
    const AdSdkError known = error.value_or(AdSdkError{"sdk_error", "SDK 未提供错误详情"});
    return {known.code, known.message, AdErrorSource::Sdk};
}

}  // namespace

void PermissionRequestBatch::Resolve(std::string_view permission) {
    // An unknown or repeated name erases nothing and so cannot complete the batch twice.
    if (pending.erase(std::string(permission)) > 0 && pending.empty()) {
        // Cleared before the call, so Running is already false inside the handler and it may start
        // another request.
        std::exchange(completed, nullptr)();
    }
}

void PermissionRequestBatch::Cancel() {
    // With both fields emptied, a late answer finds no name to erase and calls nothing.
    completed = nullptr;
    pending.clear();
}

void OfficialBackend::Initialize(const DirichletOptions& options, Completion success, FailureHandler failure) {
    AndroidPrivacyBridge::Initialize(options, BuildInitializationOptions(options), std::move(success),
                                     std::move(failure));
}

void OfficialBackend::RequestPermissionsIfNeeded(Completion completed, FailureHandler failure) {
    if (permissions && permissions->Running()) {
        throw std::logic_error("权限申请已在进行中");
    }
    std::vector<std::string> missing;
    for (const std::string_view permission : PermissionRequestBatch::AdvertisingPermissions) {
        if (!Ports().android->HasPermission(permission)) {
            missing.emplace_back(permission);
        }
    }
    if (missing.empty()) {
        // With nothing to ask for, the handler runs at once, before this method returns.
        completed();
        return;
    }
    // The answer callback holds its own reference, so the batch lives until Android lets go of it,
    // even if the member is replaced.
    const auto batch = permissions = std::make_shared<PermissionRequestBatch>(missing, std::move(completed));
    try {
        Ports().android->RequestPermissions(missing, [batch](std::string_view name) { batch->Resolve(name); });
    } catch (const std::exception& error) {
        // Cancelled before the failure is reported, so the handler may ask again without hitting
        // the check for a running request.
        batch->Cancel();
        failure(AdError{"permission_request_exception", error.what()});
    }
}

void OfficialBackend::Preload(const RewardPlacement& placement, std::string_view userId) {
    Ports().adSdk->Preload(Request(placement, userId), kRewardedAdType);
}

void OfficialBackend::Show(const RewardPlacement& placement, std::string_view userId, BackendCallbacks callbacks) {
    AdSdk::ShowListener listener{.shown = callbacks.shown, .clicked = callbacks.clicked, .closed = callbacks.closed};
    listener.rewarded = [reward = callbacks.reward](const std::optional<AdSdkReward>& result) {
        // A report without a reward is dropped, and the service's reward handler is not called.
        if (result) {
            reward(*result);
        }
    };
    listener.failed = [failed = callbacks.failed](const std::optional<AdSdkError>& error) { failed(Convert(error)); };
    Ports().adSdk->ShowRewarded(Request(placement, userId), std::move(listener));
}

void AndroidPrivacyBridge::Initialize(const PrivacySwitches& config, const AdSdkOptions& options, Completion success,
                                      FailureHandler failure) {
    // The privacy switches go in with the initialization, so an SDK that is already running is
    // refused instead of being used without them.
    if (Ports().adSdk->IsInitialized()) {
        failure(AdError{"sdk_initialized_outside_middleware",
                        "官方 SDK 已由其他入口初始化，现在无法应用隐私配置；请只通过 LuDirichletSDK 初始化。"});
        return;
    }
    if (!OnMainThread()) {
        failure(AdError{"main_thread_required", "请在主线程调用初始化。"});
        return;
    }
    const auto proxy = std::make_shared<ListenerProxy>(std::move(success), std::move(failure));
    const auto onError = [proxy](const std::string& code, const std::string& message) {
        proxy->Complete(AdError{code, message, AdErrorSource::Sdk});
    };
    try {
        Ports().android->InitializeAds(options, config, {[proxy] { proxy->Complete(std::nullopt); }, onError});
    } catch (const std::exception& error) {
        // Goes through the same proxy, so an exception after an answer has arrived changes
        // nothing.
        onError("privacy_bridge_exception", error.what());
    }
}

}  // namespace Tessaro::Dirichlet

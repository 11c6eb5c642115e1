// The half of `LuDirichletSDK` that preloads and shows ads.

#include <stdexcept>

#include "kit/ads/ad_service.h"

namespace Tessaro::Dirichlet {

// Preloads the placement after a successful start and shows one rewarded ad at a time, passing the
// backend's callbacks on to the listener. `ShowRewarded` either refuses at once or creates
// `active`, and a callback counts only while its own request is still `active`. A close or an
// error goes through `EndRequest`, which frees the service before the listener hears of it, so the
// listener can ask for the next ad right there.
RewardedState LuDirichletSDK::Rewarded() const {
    if (!active) {
        return RewardedState::Idle;
    }
    return active->shown ? RewardedState::Showing : RewardedState::Loading;
}

void LuDirichletSDK::PrepareInitialPreload() {
    const RewardPlacement& placement = *configuration->Reward();
    if (!placement.preloadAfterInitialization || preloadInvoked) {
        return;
    }
    try {
        if (placement.delayPreloadOnFirstLaunch && environment->IsFirstLaunch()) {
            // The subscription is stored before the log line goes out, so a handler that shows an
            // ad on hearing it can still cancel the delayed preload.
            pendingPreload = environment->Delay(InitialPreloadEnvironment::FirstLaunchDelaySeconds,
                                                WhileLive([this] { Preload("首次启动延迟 10 秒后"); }));
            WriteLog("首次启动：初始化预加载延迟 10 秒，SDK 已就绪，可直接播放广告");
        } else {
            Preload("初始化成功后");
        }
    } catch (const std::exception& error) {
        WriteLog(fmt::format("无法安排初始化预加载，已跳过：{}", error.what()));
    }
}

void LuDirichletSDK::Preload(std::string_view reason) {
    // A copy, because `spaceId` is read after the backend call, and a session that ended during
    // the call has no configuration left.
    const RewardPlacement placement = *configuration->Reward();
    std::string message = "已调用预加载接口；提交结果及缓存是否就绪未知";
    try {
        backend->Preload(placement, userId);
        // Reached only if the call did not throw, so a failed preload is not counted as invoked.
        preloadInvoked = true;
    } catch (const std::exception& error) {
        message = fmt::format("预加载调用异常：{}", error.what());
    }
    WriteLog(fmt::format("{} / {}：{}", placement.spaceId, reason, message));
}

void LuDirichletSDK::ShowRewarded(std::shared_ptr<IRewardVideoAdListener> listener, std::string_view adScenario) {
    if (!listener) {
        throw std::invalid_argument("listener");
    }
    // An accepted call clears the previous error. The local copy keeps the refusal intact if the
    // listener calls back into the service from `OnError`.
    const std::optional<AdError> refusal = lastRewardedError = RefuseShow();
    if (refusal) {
        lastCallMessage = refusal->message;
        GuardedCall([&] { listener->OnError(*refusal); });
        return;
    }
    // An ad requested during the first-launch delay cancels the waiting preload, as showing loads
    // an ad itself.
    pendingPreload.End();
    const RewardPlacement placement = *configuration->Reward();
    active = std::make_shared<Request>(
        Request{std::to_string(placement.spaceId), std::string(ScenarioOrDefault(adScenario)), std::move(listener)});
    lastCallMessage = "已调用自动展示，结果以 SDK 回调为准";
    EnterStage(OperationStage::LoadingReward);
    operationStarted = stageStarted;

    const BackendCallbacks callbacks = CallbacksFor(active);
    try {
        backend->Show(placement, userId, callbacks);
    } catch (const std::exception& error) {
        // Goes through the guarded callback, so if the backend had already ended the request
        // before it threw, the listener gets no second outcome.
        callbacks.failed(AdError{"show_exception", error.what()});
    }
}

std::optional<AdError> LuDirichletSDK::RefuseShow() const {
    // Checked first, since `Retire` also resets the state and the answer would otherwise be
    // `not_initialized`.
    if (retired) {
        return AdError{"session_retired", "会话已结束"};
    }
    if (!IsSupported()) {
        return AdError{"unsupported_platform", "当前环境不调用真实广告 SDK"};
    }
    if (initialization != InitializationState::Ready) {
        return AdError{"not_initialized", "SDK 尚未初始化成功"};
    }
    if (IsBusy()) {
        return AdError{"ad_busy", "广告正在加载或展示，请勿重复请求"};
    }
    return std::nullopt;
}

BackendCallbacks LuDirichletSDK::CallbacksFor(const std::shared_ptr<Request>& request) {
    // The request is held during the call, because its listener may well end it.
    const auto whileActive = [&](auto callback) {
        // The weak pointer keeps a backend that holds on to its callbacks from keeping the
        // listener alive. Comparing with `active` drops a late callback of an earlier ad while a
        // newer one runs.
        return WhileLive([this, weak = std::weak_ptr(request), callback](const auto&... args) {
            if (const auto held = weak.lock(); held && held == active) {
                GuardedCall([&] { callback(args...); });
            }
        });
    };
    return {.shown = whileActive([this] { OnShown(); }),
            .clicked = whileActive([this] { active->listener->OnAdClick(); }),
            .closed = whileActive([this] { EndRequest()->OnAdClose(); }),
            .reward = whileActive([this](const AdSdkReward& reward) { OnReward(reward); }),
            .failed = whileActive([this](const std::optional<AdError>& error) { OnShowFailed(error); })};
}

void LuDirichletSDK::OnShown() {
    if (!std::exchange(active->shown, true)) {
        EnterStage(OperationStage::ShowingReward);
        active->listener->OnAdShow();
    }
}

void LuDirichletSDK::OnReward(const AdSdkReward& reward) {
    // Unverified answers are passed on until a verified one arrives: false, true, true reaches the
    // listener as false, true.
    if (!active->verified) {
        active->verified = reward.verified;
        active->listener->OnRewardVerify({reward.verified, reward.amount, reward.name, reward.code, reward.message});
    }
}

void LuDirichletSDK::OnShowFailed(const std::optional<AdError>& reported) {
    const AdError error = reported.value_or(AdError{"show_error", "SDK 未提供广告错误详情", AdErrorSource::Sdk});
    // Both are set before the listener is called, so it can read them from within `OnError`.
    lastRewardedError = error;
    lastCallMessage = error.ToString();
    EndRequest()->OnError(error);
}

std::shared_ptr<IRewardVideoAdListener> LuDirichletSDK::EndRequest() {
    EnterStage(OperationStage::Idle);
    return std::exchange(active, nullptr)->listener;
}

}  // namespace Tessaro::Dirichlet

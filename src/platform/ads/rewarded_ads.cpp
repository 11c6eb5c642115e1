/*
 * Runs rewarded ads one at a time on top of the kit. TryInitialize records the authorization and
 * starts the kit, TryShow makes a RewardRequest and hands it over as the listener, and the kit's
 * events then come back to that object. The request in active is the one whose events count;
 * closing or failing clears it, and later events from it are ignored. lastMessage keeps the latest
 * outcome as text for Status.
 */
#include "platform/ads/rewarded_ads.h"

#include "engine/core/data/type_name.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "kit/ads/ad_service.h"
#include "kit/facade/sdk.h"
#include "platform/ads/ad_diagnostics.h"
#include "platform/ads/analytics.h"
#include "platform/store/privacy_consent.h"

namespace Quorvane::Services::RodedRewardedAds {
namespace {

using namespace Tessaro::Dirichlet;
namespace LumeriSDK = Tessaro::Lumeri::LumeriSDK;

constexpr std::size_t kRequestIdDigits = 12;
constexpr const char* kPhoneOnly = "真实广告仅在安卓设备上启用。";

class RewardRequest;

bool servicesAuthorized = false;
std::shared_ptr<RewardRequest> active;
std::string lastMessage;

// Keeps a std::exception thrown by the caller's callback from reaching the kit. The log gets the
// exception's type name, not its text; an empty callback is skipped.
template <class Callback, class... Args>
void Invoke(const Callback& callback, const Args&... args) {
    try {
        if (callback) {
            callback(args...);
        }
    } catch (const std::exception& error) {
        RodedAdDiagnostics::Record(
            {.eventName = "callback_exception", .error = AdError{"callback_exception", TypeName(typeid(error))}});
    }
}

std::string_view Spelt(bool value) {
    return value ? "True" : "False";
}

// Whoever calls a request holds it, so that it outlives its own completion.
class RewardRequest final : public IRewardVideoAdListener {
public:
    RewardRequest(std::string_view scenario, Callbacks callbacks)
        : callbacks(std::move(callbacks)), scenario(scenario) {}

    bool Failed() const { return failed; }

    void Trace(std::string_view name, std::string_view detail = {}, std::optional<AdError> failure = {}) const {
        RodedAdDiagnostics::Record(
            {name, id, scenario, Time::PreciseUnscaledNow() - started, std::move(failure), detail});
    }

    void OnAdShow() override {
        if (Current()) {
            Trace("shown");
            if (!std::exchange(impressionReported, true)) {
                RodedAnalytics::AdShown(id, scenario);
            }
        }
    }

    void OnAdClick() override {
        if (Current()) {
            Trace("clicked");
        }
    }

    void OnRewardVerify(const RewardVerifyArgs& args) override {
        if (Current()) {
            Trace("reward_verification",
                  fmt::format("verified={}; code={}; message={}", Spelt(args.isVerified), args.code, args.message));
            // A failed verification does not use up the callback, so a valid one may still follow
            // it: false, true, true calls verified once, on the second event.
            if (args.isVerified && !std::exchange(rewardGranted, true)) {
                Invoke(std::exchange(callbacks.verified, nullptr), args);
            }
        }
    }

    void OnAdClose() override {
        if (Current()) {
            Trace("closed", fmt::format("verified={}", Spelt(rewardGranted)));
            lastMessage = rewardGranted ? "广告已关闭，奖励验证通过。" : "广告已关闭，未获得有效奖励验证。";
            // Complete empties active and takes the callbacks before closed runs, so this request
            // no longer blocks one made by the callback. lastMessage is written first, as a new
            // request clears it and a later write would cover its text.
            Invoke(Complete().closed);
        }
    }

    void OnError(const AdError& failure) override {
        if (Current()) {
            failed = true;
            Trace("failed", {}, failure);
            lastMessage = "广告未完成，可以继续游戏。";
            Invoke(Complete().error, failure);
        }
    }

private:
    bool Current() const { return active.get() == this; }

    Callbacks Complete() {
        active.reset();
        return std::exchange(callbacks, {});
    }

    Callbacks callbacks;
    std::string scenario;
    std::string id = Random::UniqueId().substr(0, kRequestIdDigits);
    double started = Time::PreciseUnscaledNow();
    bool rewardGranted = false;
    bool impressionReported = false;
    bool failed = false;
};

bool KitStarted() {
    const InitializationState state = LuDirichletSDK::Instance().Initialization();
    return state == InitializationState::Initializing || state == InitializationState::Ready;
}

std::string KitStatus() {
    return RodedAdDiagnostics::Sanitize(LuDirichletSDK::Instance().Status());
}

std::optional<AdError> RefuseShow() {
    if (!IsReady()) {
        return AdError{"not_ready", Status()};
    }
    if (IsBusy()) {
        return AdError{"ad_busy", "广告正在加载或展示，请勿重复请求。"};
    }
    return std::nullopt;
}

}  // namespace

bool SupportedPlatform() {
    return Profile::Current().IsPhone() && !Profile::Current().isEditor;
}

// reason is overwritten on each call, and empty means ready: Validate gives a message when
// something is wrong and nothing otherwise.
bool ConfigurationReady(std::string& reason) {
    try {
        reason = DirichletConfig::ProjectEnabled() ? DirichletConfig::Project()->Validate().value_or("")
                                                   : "广告服务尚未启用，等待填写项目参数。";
    } catch (const std::exception&) {
        reason = "广告配置不可用，请检查项目配置。";
    }
    return reason.empty();
}

bool IsConfigured() {
    std::string reason;
    return ConfigurationReady(reason);
}

bool IsReady() {
    // Consent is read again here, so withdrawing it ends readiness although servicesAuthorized
    // stays true.
    return servicesAuthorized && TapTap::RodedPrivacyConsent::Accepted() && SupportedPlatform() && IsConfigured() &&
           LuDirichletSDK::Instance().Initialization() == InitializationState::Ready;
}

bool IsBusy() {
    // The kit is asked only where ads can run; a request held here counts as busy regardless.
    return active || (SupportedPlatform() && IsConfigured() && LuDirichletSDK::Instance().IsBusy());
}

std::string Status() {
    if (std::string reason; !ConfigurationReady(reason)) {
        return reason;
    }
    if (!SupportedPlatform()) {
        return kPhoneOnly;
    }
    if (!servicesAuthorized) {
        return "等待游戏授权流程完成。";
    }
    if (active) {
        return "广告正在加载或展示。";
    }
    // The last recorded outcome hides the kit's status until the next request, a new start of the
    // kit or Reset clears it.
    return lastMessage.empty() ? KitStatus() : lastMessage;
}

bool TryInitialize(bool servicesConsentGranted, std::string& message) {
    // Assigned rather than only raised, so a call without consent also revokes an earlier
    // authorization.
    servicesAuthorized = servicesConsentGranted && TapTap::RodedPrivacyConsent::Accepted();
    if (!servicesAuthorized) {
        message = "尚未授权启用服务。";
        return false;
    }
    if (!ConfigurationReady(message)) {
        return false;
    }
    if (!SupportedPlatform()) {
        message = kPhoneOnly;
        return false;
    }
    RodedAdDiagnostics::Observe();
    // A kit that is initializing or ready is left alone; from any other state this tries to start
    // it.
    if (!KitStarted()) {
        lastMessage.clear();
        if (!Tessaro::Attempt(LumeriSDK::Initialize)) {
            message = lastMessage = "广告初始化未完成，游戏可以继续。";
            return false;
        }
    }
    message = KitStatus();
    return KitStarted();
}

bool TryShow(std::string_view scenario, Callbacks callbacks, std::string& message) {
    if (!callbacks.verified) {
        message = "缺少奖励验证回调。";
        return false;
    }
    if (const std::optional<AdError> refusal = RefuseShow()) {
        message = refusal->message;
        RodedAdDiagnostics::Record({.eventName = "request_rejected", .scenario = scenario, .error = refusal});
        return false;
    }
    // The local pointer keeps the request alive if it completes inside ShowRewarded and active
    // lets go of it.
    const auto request = active = std::make_shared<RewardRequest>(scenario, std::move(callbacks));
    lastMessage.clear();
    request->Trace("requested");
    const std::shared_ptr<IRewardVideoAdListener> listener = request;
    // When the call fails, OnError ends the request here, or does nothing if the kit had already
    // ended it.
    if (!Tessaro::Attempt([&] { LumeriSDK::ShowRewarded(listener, Utf8::Trim(scenario)); })) {
        request->OnError({"game_ad_request_failed", "广告请求未完成，请稍后重试。"});
    }
    // A failure can arrive before ShowRewarded returns, so the result is read from the request
    // instead of being assumed.
    message = request->Failed() ? lastMessage : "已请求广告，结果以验证回调为准。";
    return !request->Failed();
}

void Reset() {
    // Drops a running request without calling its callbacks; its late events fail Current.
    active.reset();
    servicesAuthorized = false;
    lastMessage.clear();
}

}  // namespace Quorvane::Services::RodedRewardedAds

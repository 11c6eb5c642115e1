/*
 * Adapts the ad and analytics services to the module interfaces, so that callers reach them
 * through the registry by id. The bridges hold no state of their own: readiness comes from the
 * service and suspension from its configuration. A rewarded show wraps the caller's listener, and
 * the first verified reward then goes through the registry to the analytics module.
 */
#include "kit/facade/bridges.h"

#include <stdexcept>

#include "kit/ads/ad_service.h"
#include "kit/analytics/analytics_service.h"

namespace Tessaro::Lumeri::Bridges {
namespace {

using namespace Dirichlet;
using namespace Integration;
using PostHog::LuPostHogSDK;

class AnalyticsRewardListener final : public IRewardVideoAdListener {
public:
    AnalyticsRewardListener(std::shared_ptr<IRewardVideoAdListener> receiver, std::string_view scenario)
        : receiver(std::move(receiver)), scenario(ScenarioOrDefault(scenario)) {}

    void OnAdShow() override { receiver->OnAdShow(); }
    void OnAdClick() override { receiver->OnAdClick(); }
    void OnAdClose() override { receiver->OnAdClose(); }
    void OnError(const AdError& error) override { receiver->OnError(error); }

    // The flag is set before the attempt, so a report that throws or finds analytics not ready is
    // not tried again. Calls with isVerified false, true, true report once, on the second, while
    // the receiver gets all three.
    void OnRewardVerify(const RewardVerifyArgs& args) override {
        if (args.isVerified && !std::exchange(reported, true)) {
            Attempt([this] { Report(); });
        }
        receiver->OnRewardVerify(args);
    }

private:
    void Report() const {
        ILumeriModule* module = ModuleRegistry::Find(kAnalyticsModuleId);
        // The capability is a separate base class, so it takes a cross-cast from the module. A
        // null module casts to null, which keeps IsReady from being called on it.
        if (auto* analytics = dynamic_cast<IAnalyticsModule*>(module); analytics && module->IsReady()) {
            analytics->Capture("ad_reward_verified", {{"ad_scenario", scenario}});
        }
    }

    std::shared_ptr<IRewardVideoAdListener> receiver;
    std::string scenario;
    bool reported = false;
};

}  // namespace

void DirichletBridge::Register() {
    ModuleRegistry::Register(std::make_shared<DirichletBridge>());
}

bool DirichletBridge::IsReady() const {
    return LuDirichletSDK::Instance().Initialization() == InitializationState::Ready;
}

bool DirichletBridge::IsSuspended() const {
    return !DirichletConfig::ProjectEnabled();
}

void DirichletBridge::Initialize() {
    LuDirichletSDK::Instance().Initialize();
}

void DirichletBridge::ShowRewarded(const std::any& listener, std::string_view adScenario) {
    // any_cast matches the exact type: a shared_ptr to a derived listener is refused unless it was
    // converted to the interface pointer before it went into the any.
    const auto* receiver = std::any_cast<std::shared_ptr<IRewardVideoAdListener>>(&listener);
    if (!receiver || !*receiver) {
        throw std::invalid_argument("listener 必须实现 IRewardVideoAdListener。");
    }
    LuDirichletSDK::Instance().ShowRewarded(std::make_shared<AnalyticsRewardListener>(*receiver, adScenario),
                                            adScenario);
}

void PostHogBridge::Register() {
    ModuleRegistry::Register(std::make_shared<PostHogBridge>());
}

bool PostHogBridge::IsReady() const {
    return LuPostHogSDK::Instance().IsReady();
}

bool PostHogBridge::IsSuspended() const {
    return !PostHog::PostHogConfig::ProjectEnabled();
}

void PostHogBridge::Initialize() {
    LuPostHogSDK::Instance().Initialize();
}

void PostHogBridge::Capture(std::string_view eventName, const PropertyMap& properties) {
    if (IsReady()) {
        LuPostHogSDK::Instance().Capture(eventName, properties);
    }
}

}  // namespace Tessaro::Lumeri::Bridges

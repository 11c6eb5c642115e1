#pragma once

#include "kit/facade/module_registry.h"

/// The kit's two services as modules. Each looks its service up at every call.
namespace Tessaro::Lumeri::Bridges {

/// Also reports "ad_reward_verified" to the analytics, once for each ad and before the game hears of the reward.
class DirichletBridge final : public Integration::ILumeriModule, public Integration::IRewardedModule {
public:
    static void Register();

    std::string_view Id() const override { return Integration::kAdModuleId; }
    bool IsReady() const override;
    bool IsSuspended() const override;
    void Initialize() override;
    void ShowRewarded(const std::any& listener, std::string_view adScenario) override;
};

class PostHogBridge final : public Integration::ILumeriModule, public Integration::IAnalyticsModule {
public:
    static void Register();

    std::string_view Id() const override { return Integration::kAnalyticsModuleId; }
    bool IsReady() const override;
    bool IsSuspended() const override;
    void Initialize() override;
    void Capture(std::string_view eventName, const PropertyMap& properties) override;
};

}  // namespace Tessaro::Lumeri::Bridges

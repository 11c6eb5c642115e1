/*
 * Starts the kit's analytics and reports rewarded ad impressions to it. Both entry points pass
 * through Permitted, which is evaluated afresh on every call, so consent withdrawn later also
 * stops impressions. Failures stay here: TryInitialize logs a warning and returns false, and
 * AdShown runs inside Attempt.
 */
#include "platform/ads/analytics.h"

#include "engine/core/profile.h"
#include "kit/ads/ad_config.h"
#include "kit/analytics/analytics_service.h"
#include "platform/store/privacy_consent.h"

namespace Quorvane::Services::RodedAnalytics {
namespace {

using Tessaro::Dirichlet::DirichletConfig;
using Tessaro::PostHog::LuPostHogSDK;

constexpr const char* kAdProvider = "tapadn";

bool Permitted() {
    return !Profile::Current().isEditor && TapTap::RodedPrivacyConsent::Accepted() &&
           Tessaro::PostHog::PostHogConfig::ProjectEnabled();
}

}  // namespace

bool TryInitialize() {
    try {
        if (!Permitted()) {
            return false;
        }
        LuPostHogSDK& analytics = LuPostHogSDK::Instance();
        if (DirichletConfig::ProjectEnabled()) {
            analytics.RegisterAdProvider(kAdProvider);
        }
        analytics.Initialize();
        // Initialize returning is not proof that events can be captured, so CanCapture decides the
        // result.
        return analytics.CanCapture();
    } catch (const std::exception&) {
        Log::Warning("统计初始化未完成，游戏可以继续。");
        return false;
    }
}

void AdShown(std::string_view impressionId, std::string_view scenario) {
    Tessaro::Attempt([&] {
        // Project may give no configuration, and a configuration may have no reward slot; either
        // way the impression is dropped.
        const std::shared_ptr<DirichletConfig> ads = DirichletConfig::Project();
        if (Permitted() && ads && ads->Reward()) {
            LuPostHogSDK::Instance().ReportAdImpression({kAdProvider, "rewarded",
                                                         std::to_string(ads->Reward()->spaceId),
                                                         std::string(impressionId), std::string(scenario)});
        }
    });
}

}  // namespace Quorvane::Services::RodedAnalytics

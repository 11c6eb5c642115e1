/*
 * Joins the project's asset to the analytics module and reports the outcome of the start as
 * events. One shared instance is made on demand.
 */
#include "kit/analytics/analytics_service.h"

namespace Tessaro::PostHog {
namespace {

std::unique_ptr<LuPostHogSDK> instance;

}  // namespace

LuPostHogSDK& LuPostHogSDK::Instance() {
    if (!instance) {
        // The module keeps a reference to the port, which must outlive the instance, since
        // destroying it may still call Shutdown.
        instance = std::make_unique<LuPostHogSDK>(*Ports().analytics);
    }
    return *instance;
}

void LuPostHogSDK::Reset() {
    instance.reset();
}

void LuPostHogSDK::Initialize() {
    if (IsReady()) {
        return;
    }
    const std::shared_ptr<PostHogConfig> project = PostHogConfig::Project();
    if (!project) {
        // A missing asset is a failure, while one that is switched off raises neither event.
        InitializationFailed.Raise({"configuration_missing", "缺少统计插件配置。"});
    } else if (project->serviceEnabled) {
        const std::optional<PostHogError> error = module.Initialize(project->options);
        error ? InitializationFailed.Raise(*error) : Initialized.Raise();
    }
}

bool LuPostHogSDK::Capture(std::string_view eventName, const PropertyMap& properties) {
    return PostHogConfig::ProjectEnabled() && module.TrackEvent(eventName, properties);
}

}  // namespace Tessaro::PostHog

#pragma once

#include "kit/analytics/analytics_module.h"
#include "kit/kit.h"

namespace Tessaro::PostHog {

/// The analytics service, configured by the project's asset. Main thread only.
class LuPostHogSDK {
public:
    /// The service over the kit's port, so the kit must be loaded. `Reset` ends it, and the next call makes another.
    static LuPostHogSDK& Instance();
    static void Reset();

    explicit LuPostHogSDK(IPostHogClient& client) : module(client) {}

    GuardedEvent<> Initialized;
    GuardedEvent<const PostHogError&> InitializationFailed;

    /// Raises one of the two events, unless it is ready already or switched off.
    void Initialize();

    bool IsReady() const { return module.IsReady(); }
    bool CanCapture() const { return module.CanCapture(); }

    bool Capture(std::string_view eventName, const PropertyMap& properties);
    void RegisterAdProvider(std::string_view provider) { module.RegisterAdProvider(provider); }
    bool ReportAdImpression(const AdImpression& impression) { return module.ReportAdImpression(impression); }

private:
    PostHogModule module;
};

}  // namespace Tessaro::PostHog

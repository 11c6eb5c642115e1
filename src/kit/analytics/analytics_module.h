#pragma once

#include "engine/core/handle.h"
#include "kit/analytics/analytics_config.h"
#include "kit/analytics/standard_metrics.h"

namespace Tessaro::PostHog {

class PostHogLifetime;

struct PostHogError {
    std::string code;
    std::string message;

    std::string ToString() const { return code + ": " + message; }
};

/// The working part of the analytics. Nothing in it throws: a failure is a warning in the log, and false.
class PostHogModule {
public:
    static constexpr std::string_view ModuleId = "posthog";

    explicit PostHogModule(IPostHogClient& client) : client(client), metrics(client) {}
    PostHogModule(const PostHogModule&) = delete;
    PostHogModule& operator=(const PostHogModule&) = delete;
    ~PostHogModule() { Dispose(); }

    /// After a failure it is as it was before, and may be started again.
    std::optional<PostHogError> Initialize(const PostHogOptions& options);

    /// Also true when it lies inert in the editor.
    bool IsReady() const { return ready; }
    bool CanCapture() const;

    /// Silently refuses the names and keys of the standard metrics.
    bool TrackEvent(std::string_view name, const PropertyMap& properties);
    void RegisterAdProvider(std::string_view provider);
    bool ReportAdImpression(const AdImpression& impression);
    void CheckActivity();

    /// Shuts the client down. The module never starts again.
    void Dispose();

private:
    std::optional<PostHogError> Start(const PostHogOptions& options);
    void RegisterSuperProperties();
    void CheckActivityInForeground();
    void CleanUp();

    IPostHogClient& client;
    StandardMetrics metrics;
    Handle<PostHogLifetime> lifetime;
    bool ready = false;
    bool disposed = false;
    bool ownsSdk = false;
    bool skipEditor = false;
};

}  // namespace Tessaro::PostHog

#pragma once

#include <memory>
#include <optional>

#include "engine/core/data/fields.h"
#include "kit/analytics/analytics_port.h"

namespace Tessaro::PostHog {

struct PostHogOptions {
    static constexpr int CurrentSchema = 2;

    int schemaVersion = CurrentSchema;
    std::string apiKey;
    std::string host;
    bool captureInEditor = true;

    // These four are only stored: the client always gets the kit's own values.
    int flushAt = 1;
    int flushIntervalSeconds = 30;
    int maxQueueSize = 1000;
    int maxBatchSize = 1;

    PersonProfiles personProfiles = PersonProfiles::IdentifiedOnly;
    PostHogLogLevel logLevel = PostHogLogLevel::Warning;
    bool reuseAnonymousId = false;
    ENGINE_FIELDS(PostHogOptions, schemaVersion, apiKey, host, captureInEditor, flushAt, flushIntervalSeconds,
                  maxQueueSize, maxBatchSize, personProfiles, logLevel, reuseAnonymousId)

    /// A blank text gives the defaults.
    static PostHogOptions FromJson(std::string_view text);

    /// Takes all that would build a person's profile out of an event. False for one that is nothing else.
    static bool SuppressPersonProfiles(AnalyticsEvent& event);

    /// The first thing that is wrong, if any.
    std::optional<std::string> Validate() const;
    ClientConfiguration ToOfficialConfig() const;
};

/// The project's asset, which "Tessaro/PreloadedAnalytics" lists.
struct PostHogConfig {
    bool serviceEnabled = false;
    PostHogOptions options;
    ENGINE_FIELDS(PostHogConfig, serviceEnabled, options)

    /// Null when there is none. Both throw when there are two.
    static std::shared_ptr<PostHogConfig> Project();
    static bool ProjectEnabled();

    static void ResetSession();
};

}  // namespace Tessaro::PostHog

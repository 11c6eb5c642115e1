#pragma once

#include <functional>

#include "kit/facade/properties.h"

namespace Tessaro::PostHog {

enum class PersonProfiles { Always, IdentifiedOnly, Never };
enum class PostHogLogLevel { Debug, Info, Warning, Error, None };

struct AnalyticsEvent {
    std::string name;
    PropertyMap properties;
};

/// How the client is to work. What has a value here is the same for every project.
struct ClientConfiguration {
    std::string apiKey;
    std::string host;

    /// Names the stored queue, so that each project, key and application has its own.
    std::string queueNamespace;

    /// An event for which this is true is sent once, at once, and is never queued.
    std::function<bool(std::string_view eventName)> sendOnce;

    /// May change an event, and returns false to drop it. It may be absent.
    std::function<bool(AnalyticsEvent&)> beforeSend;

    bool reuseAnonymousId = false;
    PersonProfiles personProfiles = PersonProfiles::IdentifiedOnly;
    PostHogLogLevel logLevel = PostHogLogLevel::Warning;

    int flushAt = 10;
    int flushIntervalSeconds = 10;
    bool flushTimer = true;
    bool sendEveryEventOnce = false;
    int maxQueueSize = 1000;
    int maxBatchSize = 50;

    bool captureLifecycleEvents = false;
    bool featureFlags = false;
    bool captureExceptions = false;
    bool sessionReplay = false;
};

/// What the kit expects of an analytics client. It is called on the main thread, and any call may throw.
class IPostHogClient {
public:
    virtual ~IPostHogClient() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsOptedOut() const = 0;
    virtual std::string DistinctId() const = 0;
    virtual void Setup(const ClientConfiguration& configuration) = 0;
    virtual void Capture(std::string_view name, const PropertyMap& properties) = 0;

    /// Adds a property to every later event.
    virtual void Register(std::string_view name, const PropertyValue& value) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace Tessaro::PostHog

#pragma once

#include <array>
#include <deque>
#include <set>

#include "kit/analytics/analytics_port.h"

namespace Tessaro::PostHog {

struct AdImpression {
    std::string provider;
    std::string format;
    std::string placement;
    std::string id;

    /// The only one that may be blank.
    std::string scenario;
};

/// The two events that the kit sends of its own accord. What the client or the preferences throw is passed on.
class StandardMetrics {
public:
    static constexpr std::string_view ActivityEvent = "app_active";
    static constexpr std::string_view ImpressionEvent = "ad_impression";

    /// The keys of the standard fields, which a custom event may not use.
    static constexpr std::array<std::string_view, 4> kReservedKeys{"lu_metrics_schema", "metrics_day", "app_id",
                                                                   "ad_source_connected"};

    static bool IsStandardEvent(std::string_view name) { return name == ActivityEvent || name == ImpressionEvent; }
    static bool Valid(std::string_view text);
    static std::string Hash(std::string_view text);

    /// Today in UTC+08:00.
    static std::string Day();

    explicit StandardMetrics(IPostHogClient& client) : client(client) {}

    /// Keeps the activity stamps of different projects apart.
    void SetScope(std::string value) { scope = std::move(value); }

    /// False for one that is not valid or is known already.
    bool AddProvider(std::string_view provider);

    /// Sends the day's activity once for each user, across restarts, and once more if an ad provider connects later.
    void Activity(const std::string& day);

    /// False for one that is not valid, or is among the last few hundred that were sent.
    bool Impression(const AdImpression& impression);

private:
    PropertyMap Fields(const std::string& day) const;

    IPostHogClient& client;
    std::string scope;
    std::set<std::string> providers;
    std::deque<std::string> recent;

    // The user who was last seen, and the preference that holds their stamp.
    std::string lastId;
    std::string key;
    std::string lastStamp;
};

}  // namespace Tessaro::PostHog

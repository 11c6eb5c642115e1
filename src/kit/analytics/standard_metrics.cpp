/*
 * Sends the daily activity and the ad impressions, and keeps either from being sent twice.
 * Activity relies on a stamp saved in the preferences for each scope and user, impressions on a
 * short list in memory. An impression registers its provider and triggers the activity check
 * first, so both events agree that an ad source is connected.
 */
#include "kit/analytics/standard_metrics.h"

#include <algorithm>

#include "engine/core/date.h"
#include "engine/core/io/digest.h"
#include "engine/core/io/preferences.h"
#include "engine/core/profile.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "kit/facade/custom_event_data.h"
#include "kit/kit.h"

namespace Tessaro::PostHog {
namespace {

constexpr int kSchema = 1;
constexpr int kLongestText = 256;
constexpr std::size_t kRememberedImpressions = 256;

}  // namespace

bool StandardMetrics::Valid(std::string_view text) {
    return Lumeri::CustomEventData::IsValidName(text) && Utf8::Length(text) <= kLongestText;
}

std::string StandardMetrics::Hash(std::string_view text) {
    return Sha256Hex(text);
}

std::string StandardMetrics::Day() {
    // At 17:00 UTC it is 01:00 in UTC+08:00, so the next day's date is given.
    return FormatDate(Time::UtcMilliseconds() + kChinaOffsetSeconds * 1000);
}

bool StandardMetrics::AddProvider(std::string_view provider) {
    return Valid(provider) && providers.emplace(provider).second;
}

void StandardMetrics::Activity(const std::string& day) {
    const std::string id = client.DistinctId();
    // Nothing is stamped without an id, so a later check can still send the event.
    if (id.empty()) {
        return;
    }
    // Another user has another stamp, so it is loaded again whenever the id changes.
    if (id != lastId) {
        key = "luwl.activity." + Hash(scope + "\n" + id);
        lastStamp = Preferences::Text(key);
        lastId = id;
    }
    // Without a provider the day D is stamped "D-". When one connects, "D+" differs and the event
    // goes out once more. After a restart with no provider yet, the saved "D+" also blocks "D-".
    const std::string stamp = day + (providers.empty() ? "-" : "+");
    if (lastStamp == stamp || lastStamp == day + "+") {
        return;
    }
    client.Capture(ActivityEvent, Fields(day));
    // The stamp is noted before it is saved, or a full disk would have the event sent at every check.
    lastStamp = stamp;
    Preferences::SetText(key, stamp);
    Preferences::Save();
}

bool StandardMetrics::Impression(const AdImpression& impression) {
    const auto& [provider, format, placement, id, scenario] = impression;
    // The line break keeps provider "ab" with id "c" apart from "a" with "bc".
    const std::string identity = provider + "\n" + id;
    if (!Valid(provider) || !Valid(format) || !Valid(placement) || !Valid(id) ||
        std::ranges::count(recent, identity) > 0) {
        return false;
    }
    // Must come before Activity and Fields, which both look at whether there are providers.
    AddProvider(provider);
    const std::string day = Day();
    Activity(day);

    PropertyMap fields = Fields(day);
    fields.insert(fields.end(),
                  {{"ad_provider", provider}, {"ad_type", format}, {"placement_id", placement}, {"impression_id", id}});
    if (Valid(scenario)) {
        fields.push_back({"ad_scenario", scenario});
    }
    client.Capture(ImpressionEvent, fields);

    // Remembered after the capture, so an impression whose capture threw can be reported again.
    // The 257th entry pushes out the oldest.
    recent.push_back(identity);
    if (recent.size() > kRememberedImpressions) {
        recent.pop_front();
    }
    return true;
}

PropertyMap StandardMetrics::Fields(const std::string& day) const {
    return {{"lu_metrics_schema", kSchema},
            {"app_id", Ports().applicationId},
            {"metrics_day", day},
            {"is_editor", Profile::Current().isEditor},
            {"ad_source_connected", !providers.empty()}};
}

}  // namespace Tessaro::PostHog

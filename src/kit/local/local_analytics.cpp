/*
 * Writes analytics events to a local file. Setup stores the configuration through one scripted
 * answer, and until it is there captures are dropped. Capture adds the registered super
 * properties, lets beforeSend accept or refuse the merged event, and leaves the finished line to a
 * second scripted answer that appends it.
 */
#include "kit/local/local_analytics.h"

#include "engine/core/data/record.h"
#include "engine/core/date.h"
#include "engine/core/io/files.h"
#include "engine/core/io/preferences.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Tessaro::PostHog {
namespace {

constexpr std::string_view kUserKey = "LocalAnalytics.DistinctId";

// Visitor that writes one held value as JSON and visits itself again for the items of lists and
// maps.
struct ValueWriter {
    JsonWriter& writer;

    template <class Scalar>
    void operator()(const Scalar& value) const {
        // The empty types here are std::monostate and UnsupportedValue, so an absent value and an
        // unsupported one both become an empty string.
        if constexpr (std::is_empty_v<Scalar>) {
            writer.String("");
        } else {
            WriteJson(writer, value);
        }
    }

    // Written as a string, so 18446744073709551615 keeps all its digits even in a reader that
    // parses numbers as doubles.
    void operator()(const Decimal& number) const { writer.String(number.digits); }
    void operator()(const DateTime& time) const { writer.String(FormatTimestamp(time.utcMilliseconds)); }

    void operator()(const PropertyList& list) const {
        writer.BeginArray();
        for (const PropertyValue& item : list) {
            std::visit(*this, item.held);
        }
        writer.EndArray();
    }

    void operator()(const PropertyMap& map) const {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(key);
            std::visit(*this, value.held);
        }
        writer.EndObject();
    }
};

}  // namespace

std::string LocalAnalytics::EventsPath() {
    return Files::Join(Profile::Current().dataFolder, "Analytics/events.jsonl");
}

std::string LocalAnalytics::DistinctId() const {
    return Preferences::Text(kUserKey);
}

void LocalAnalytics::Setup(const ClientConfiguration& given) {
    // Under Later the client stays uninitialized until Release, though the user id below is
    // created at once.
    setup.Take([this, given] { configuration = given; });
    if (DistinctId().empty()) {
        Preferences::SetText(kUserKey, Random::UniqueId());
        Preferences::Save();
    }
}

void LocalAnalytics::Capture(std::string_view name, const PropertyMap& properties) {
    AnalyticsEvent event{std::string(name), properties};
    for (const Property& property : superProperties) {
        // The event's own value wins: with a super property plan = "a" and an event property plan
        // = "b", only "b" is written.
        if (std::ranges::count(properties, property.key, &Property::key) == 0) {
            event.properties.push_back(property);
        }
    }
    if (!configuration || (configuration->beforeSend && !configuration->beforeSend(event))) {
        return;
    }
    JsonWriter writer;
    ValueWriter{writer}(PropertyMap{{"event", event.name},
                                    {"distinct_id", DistinctId()},
                                    {"timestamp", DateTime{Time::UtcMilliseconds()}},
                                    {"properties", event.properties}});
    // The path and the line, with its timestamp, are fixed here and owned by the answer, so it can
    // run later or on another thread without touching this object.
    capture.Take([path = EventsPath(), line = writer.Take() + "\n"] { Files::Append(path, line); });
}

void LocalAnalytics::Register(std::string_view name, const PropertyValue& value) {
    superProperties.push_back({std::string(name), value});
}

void LocalAnalytics::Shutdown() {
    // The user id stays in the preferences, so the next Setup finds the same one.
    configuration.reset();
    superProperties.clear();
}

}  // namespace Tessaro::PostHog

/*
 * Checks the rules that event properties, ad options and analytics options must meet before they
 * are used. Most checks start from input that is accepted and change one thing at a time, so that
 * a refusal can be traced to one rule. Where a limit exists, the tables hold a value on each side
 * of it.
 */
#include <gmock/gmock.h>

#include "kit/ads/ad_config.h"
#include "kit/analytics/analytics_config.h"
#include "kit/facade/custom_event_data.h"

namespace Tessaro {
namespace {

using namespace Dirichlet;

// Gives the reason for a refusal. An accepted copy leaves the string empty, so the table can list
// both outcomes in one column.
std::string RefusalOf(const PropertyMap& properties) {
    PropertyMap snapshot;
    std::string reason;
    Lumeri::CustomEventData::TryCopy(properties, snapshot, reason);
    return reason;
}

// Wraps a number in the given count of maps, so Nested(2) is a map within a map around 1.5. The
// accepted case of eight levels also shows that a key with a dollar sign passes below the top
// level.
PropertyValue Nested(int depth) {
    return depth == 0 ? PropertyValue(1.5f) : PropertyValue(PropertyMap{{"$platform", Nested(depth - 1)}});
}

TEST(CustomEvents, AreBoundedAndKeepOffTheReservedKeys) {
    // A list of 1023 entries passes and one of 1024 does not; eight levels pass and nine do not.
    // The accepted rows expect an empty reason.
    const std::pair<Property, std::string_view> cases[] = {
        {{"list", PropertyList(1023, std::uint16_t{1})}, ""},
        {{"list", PropertyList(1024, std::uint32_t{1})}, "property_structure_too_large"},
        {{"deep", Nested(8)}, ""},
        {{"deep", Nested(9)}, "property_structure_too_large"},
        {{"platform", 1}, "reserved_property_name"},
        {{"$set", 1}, "reserved_property_name"},
        {{" padded", 1}, "invalid_property_name"},
        {{"number", std::numeric_limits<float>::infinity()}, "non_finite_number"},
        {{"letter", 'x'}, "unsupported_property_type"},
    };
    for (const auto& [property, reason] : cases) {
        EXPECT_EQ(RefusalOf({property}), reason) << property.key;
    }
}

TEST(AdConfiguration, KeepsItsIdsExactAndASnapshotIsNeverTheProject) {
    const auto asset = std::make_shared<DirichletConfig>();
    // The cast assigns the options part alone and leaves the rest of the config object as it was
    // made.
    static_cast<DirichletOptions&>(*asset) = DirichletOptions::FromJson(
        R"({"unifiedConfig": true, "mediaId": 9007199254740993, "mediaName": "Zerur", "mediaKey": "abc1",
            "rewarded": [{"spaceId": 2, "rewardAmount": 0, "rewardName": " "}]})");
    const DirichletOptions snapshot = DirichletOptions::FromLegacy(*asset).Snapshot();
    EXPECT_EQ(snapshot.Validate(), std::nullopt);
    // This is 2 to the power of 53 plus 1, which a double cannot hold, so equality shows that the
    // ID was not read through one.
    EXPECT_EQ(snapshot.mediaId, 9007199254740993);
    // The JSON gives an amount of 0, which comes out as 1.
    EXPECT_EQ(snapshot.Reward()->rewardAmount, 1);

    const auto copy = std::make_shared<DirichletConfig>(DirichletConfig{snapshot});
    // The copy made from a snapshot and the null are passed over, and the same object given twice
    // counts once. Two distinct objects leave no single choice, so the next call throws.
    EXPECT_EQ(DirichletConfigSource::SelectProjectConfiguration({copy, nullptr, asset, asset}), asset);
    EXPECT_ANY_THROW(
        DirichletConfigSource::SelectProjectConfiguration({asset, std::make_shared<DirichletConfig>(*asset)}));

    const std::function<void(DirichletOptions&)> faults[] = {
        [](auto& options) { options.mediaKey = "a-b"; },
        [](auto& options) { options.initializationTimeoutSeconds = 31; },
        [](auto& options) { options.rewarded.emplace_back(); },
        [](auto& options) { options.rewarded[0].rewardAmount = -1; }};
    for (const auto& spoil : faults) {
        DirichletOptions options = snapshot;
        spoil(options);
        // Validate returns a complaint or nothing, so true means here that the options were
        // refused.
        EXPECT_TRUE(options.Validate());
    }
    EXPECT_FALSE(DirichletOptions::TryParseMediaId("-1"));
    // One more than 2147483647, the largest signed 32-bit integer.
    EXPECT_FALSE(RewardPlacement::TryParseOptionalAmount("2147483648"));
}

TEST(AnalyticsConfiguration, NeedsARootAddressAndQueuesOnlyTheStandardEvents) {
    PostHog::PostHogOptions options{.apiKey = " key ", .host = " https://a.test// "};
    EXPECT_EQ(options.Validate(), std::nullopt);
    const PostHog::ClientConfiguration client = options.ToOfficialConfig();
    EXPECT_EQ(client.host, "https://a.test");
    EXPECT_FALSE(client.sendOnce("app_active"));
    EXPECT_FALSE(client.beforeSend);
    // These have a wrong scheme, a query, a fragment, a user name and no scheme at all. Only the
    // host changes, so the key cannot be what is refused.
    for (const char* host : {"ftp://a.test", "https://a.test?x", "https://a.test#x", "https://me@a.test", "a.test"}) {
        options.host = host;
        EXPECT_TRUE(options.Validate()) << host;
    }
}

}  // namespace
}  // namespace Tessaro

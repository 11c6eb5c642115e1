/*
 * Checks the project's analytics settings, translates them into the client's configuration and
 * finds the asset that holds them. ToOfficialConfig does no checking of its own, so Validate has
 * to pass first, as it does in the module's Start. The asset found is shared through one variable
 * until ResetSession clears it.
 */
#include "kit/analytics/analytics_config.h"

#include "engine/core/profile.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/strings/web_address.h"
#include "kit/analytics/standard_metrics.h"
#include "kit/kit.h"
#include "kit/preloaded_assets.h"

namespace Tessaro::PostHog {
namespace {

constexpr std::string_view kProfileSwitch = "$process_person_profile";
constexpr std::array<std::string_view, 3> kProfileEvents{"$identify", "$create_alias", "$groupidentify"};
constexpr std::array<std::string_view, 5> kProfileKeys{"$set", "$set_once", "$unset", "$groups", kProfileSwitch};

std::shared_ptr<PostHogConfig> selected;

bool IsRootAddress(std::string_view host) {
    const std::optional<WebAddress> address = WebAddress::Parse(host);
    return address && (address->scheme == "https" || address->scheme == "http") && !address->hasUser &&
           !address->hasQuery && !address->hasFragment;
}

// Assumes that the enumerators run without gaps from zero to `last`. An enumeration can hold a
// number that no enumerator has, and an enumerator added at the end must become the new `last` in
// Validate.
template <class Enumeration>
bool IsDefined(Enumeration value, Enumeration last) {
    return value >= Enumeration{} && value <= last;
}

}  // namespace

PostHogOptions PostHogOptions::FromJson(std::string_view text) {
    return Utf8::IsBlank(text) ? PostHogOptions() : Engine::FromJson<PostHogOptions>(text);
}

bool PostHogOptions::SuppressPersonProfiles(AnalyticsEvent& event) {
    // The switch is among the erased keys, so the one added next is the only one left and is
    // false.
    std::erase_if(event.properties, [](const Property& entry) { return std::ranges::count(kProfileKeys, entry.key); });
    event.properties.push_back({std::string(kProfileSwitch), false});
    return std::ranges::count(kProfileEvents, event.name) == 0;
}

std::optional<std::string> PostHogOptions::Validate() const {
    if (Utf8::IsBlank(apiKey)) {
        return "请填写当前游戏的 PostHog Project token。";
    }
    if (!IsRootAddress(host)) {
        return "Host 必须是 PostHog 服务的 HTTP/HTTPS 根地址，不含账号、查询参数或片段。";
    }
    if (!IsDefined(personProfiles, PersonProfiles::Never) || !IsDefined(logLevel, PostHogLogLevel::None)) {
        return "PostHog 枚举配置无效。";
    }
    return std::nullopt;
}

ClientConfiguration PostHogOptions::ToOfficialConfig() const {
    const std::string key(Utf8::Trim(apiKey));
    std::string root(Utf8::Trim(host));
    // "host//" becomes "host". If there is nothing but slashes, the search gives npos, which wraps
    // to 0 on adding one, and the whole text is erased.
    root.erase(root.find_last_not_of('/') + 1);
    // A change to any of these four parts gives another queue, and other activity stamps as well,
    // since the module uses the hash as the metrics' scope. Editor runs are thus kept apart from
    // builds.
    const std::string scope =
        fmt::format("{}\n{}\n{}\n{}", root, key, Ports().applicationId, Profile::Current().isEditor ? "True" : "False");
    // The negation means that custom events are sent once without queueing, while the two standard
    // events may be queued. Person data is stripped only when profiles are set to Never.
    return {.apiKey = key,
            .host = root,
            .queueNamespace = StandardMetrics::Hash(scope),
            .sendOnce = std::not_fn(StandardMetrics::IsStandardEvent),
            .beforeSend = personProfiles == PersonProfiles::Never ? SuppressPersonProfiles : nullptr,
            .reuseAnonymousId = reuseAnonymousId,
            .personProfiles = personProfiles,
            .logLevel = logLevel};
}

std::shared_ptr<PostHogConfig> PostHogConfig::Project() {
    // A null result is not remembered: the next call looks for the asset again.
    if (!selected) {
        selected = SelectSingleAsset(
            PreloadedAssets<PostHogConfig>::Load("Tessaro/PreloadedAnalytics"),
            [](const PostHogConfig&) { return true; }, "已加载多份 PostHogConfig。");
    }
    return selected;
}

bool PostHogConfig::ProjectEnabled() {
    const std::shared_ptr<PostHogConfig> project = Project();
    return project && project->serviceEnabled;
}

void PostHogConfig::ResetSession() {
    selected.reset();
}

}  // namespace Tessaro::PostHog

/*
 * Gathers the facts that decide on the first ad preload: whether this is the first launch, when it
 * happened and when the program was built. The launch is captured once into a variable shared by
 * all instances, and both launch getters capture it on demand. The build time comes from the
 * Android metadata and is kept per instance.
 */
#include "kit/ads/launch_environment.h"

#include "engine/core/date.h"
#include "engine/core/io/preferences.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/scene/real_timer.h"
#include "kit/ads/ad_ports.h"
#include "kit/kit.h"

namespace Tessaro::Dirichlet {
namespace {

// The end of the year 9999.
constexpr std::int64_t kLatestSeconds = 253'402'300'799;

struct Launch {
    bool first = false;
    std::int64_t utcSeconds = 0;
};

std::optional<Launch> launch;

// Shifts the time by the offset before formatting, so 00:00 UTC reads as 08:00.
std::string InChina(std::int64_t utcSeconds) {
    return FormatDateTime((utcSeconds + kChinaOffsetSeconds) * 1000);
}

}  // namespace

void InitialPreloadEnvironment::CaptureLaunch() {
    if (launch) {
        return;
    }
    // The marker is read before it is written below, or no launch would ever count as the first.
    // The result is stored before saving, so a failed save leaves this run's answer intact.
    launch = {!Preferences::Has(LaunchMarker), Time::UtcMilliseconds() / 1000};
    try {
        if (launch->first) {
            Preferences::SetInteger(LaunchMarker, 1);
            Preferences::Save();
        }
    } catch (const std::exception& error) {
        Log::Warning("[LuDirichlet] 首次启动记录未保存，下次可能再次延迟：{}", error.what());
    }
}

void InitialPreloadEnvironment::ResetLaunch() {
    launch.reset();
}

std::int64_t InitialPreloadEnvironment::ParseBuildTime(std::string_view text) {
    // "utc:1700000000" gives 1700000000, and the same digits without the prefix give 0.
    return text.starts_with(BuildTimestampPrefix)
               ? DirichletOptions::TryParseMediaId(text.substr(BuildTimestampPrefix.size())).value_or(0)
               : 0;
}

std::optional<std::string> InitialPreloadEnvironment::IsRestrictedEntry(std::int64_t buildUtcSeconds,
                                                                        std::int64_t launchUtcSeconds) {
    // An unknown build time or a launch before the build is not restricted. The window is half
    // open: a launch 7199 seconds after the build is restricted, one after 7200 is not. The upper
    // limit keeps the shifted time within the year 9999 for InChina.
    if (buildUtcSeconds <= 0 || launchUtcSeconds < buildUtcSeconds ||
        launchUtcSeconds > kLatestSeconds - kChinaOffsetSeconds ||
        launchUtcSeconds - buildUtcSeconds >= BuildWindowSeconds) {
        return std::nullopt;
    }
    return fmt::format("打包 {}，进入 {}（北京时间 UTC+08:00）；首次启动处于打包后两小时内", InChina(buildUtcSeconds),
                       InChina(launchUtcSeconds));
}

bool InitialPreloadEnvironment::IsFirstLaunch() {
    CaptureLaunch();
    return launch->first;
}

std::string InitialPreloadEnvironment::AppVersion() {
    return Application::Version();
}

std::int64_t InitialPreloadEnvironment::BuildUtcSeconds() {
    if (!buildTime) {
        // Zero is stored first, so a failed read leaves "not known" as the answer and is not
        // repeated.
        buildTime = 0;
        Attempt([this] { buildTime = ParseBuildTime(Ports().android->MetaData(BuildMetadataKey).value_or("")); });
    }
    return *buildTime;
}

std::int64_t InitialPreloadEnvironment::LaunchUtcSeconds() {
    CaptureLaunch();
    return launch->utcSeconds;
}

Subscription InitialPreloadEnvironment::Delay(double seconds, std::function<void()> completed) {
    return StartRealTimer("LuDirichlet Initial Preload Delay", seconds, std::move(completed));
}

}  // namespace Tessaro::Dirichlet

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "kit/tessaro.h"

namespace Tessaro::Dirichlet {

/// What decides whether, and when, the first ad is preloaded. Times are seconds since 1970.
class IInitialPreloadEnvironment {
public:
    virtual ~IInitialPreloadEnvironment() = default;

    virtual bool IsFirstLaunch() = 0;
    virtual std::string AppVersion() = 0;

    /// 0 when it is not known.
    virtual std::int64_t BuildUtcSeconds() = 0;
    virtual std::int64_t LaunchUtcSeconds() = 0;

    /// In real time. Ending the subscription cancels it.
    virtual Subscription Delay(double seconds, std::function<void()> completed) = 0;
};

class InitialPreloadEnvironment final : public IInitialPreloadEnvironment {
public:
    static constexpr std::string_view BuildMetadataKey = "com.tessaro.dirichlet.build_utc";
    static constexpr std::string_view BuildTimestampPrefix = "utc:";
    static constexpr std::string_view LaunchMarker = "LuDirichlet.HasLaunched.v1";
    static constexpr int BuildWindowSeconds = 7200;
    static constexpr int FirstLaunchDelaySeconds = 10;

    /// Notes, once for the life of the program, when it was launched and whether it ever was before.
    static void CaptureLaunch();
    static void ResetLaunch();

    /// 0 for anything but the prefix and digits.
    static std::int64_t ParseBuildTime(std::string_view text);

    /// The reason, when the launch lies in the window after the build.
    static std::optional<std::string> IsRestrictedEntry(std::int64_t buildUtcSeconds, std::int64_t launchUtcSeconds);

    bool IsFirstLaunch() override;
    std::string AppVersion() override;
    std::int64_t BuildUtcSeconds() override;
    std::int64_t LaunchUtcSeconds() override;
    Subscription Delay(double seconds, std::function<void()> completed) override;

private:
    std::optional<std::int64_t> buildTime;
};

}  // namespace Tessaro::Dirichlet

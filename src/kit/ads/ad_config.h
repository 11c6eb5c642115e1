#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/fields.h"
#include "kit/tessaro.h"

namespace Tessaro::Dirichlet {

struct RewardPlacement {
    /// The ad service expects this spelling.
    static constexpr std::string_view DefaultRewardName = "deflaut";
    static constexpr int DefaultRewardAmount = 1;

    std::int64_t spaceId = 0;

    // These two are only sent along: the game grants the actual reward.
    std::string rewardName{DefaultRewardName};
    int rewardAmount = DefaultRewardAmount;

    bool preloadAfterInitialization = true;
    bool delayPreloadOnFirstLaunch = true;

    /// A first launch within two hours of the build neither preloads nor asks for permissions.
    bool skipPreloadForRecentBuild = false;
    ENGINE_FIELDS(RewardPlacement, spaceId, rewardName, rewardAmount, preloadAfterInitialization,
                  delayPreloadOnFirstLaunch, skipPreloadForRecentBuild)

    void ApplyRewardDefaults();

    /// A blank text is 0, which stands for the default.
    static std::optional<int> TryParseOptionalAmount(std::string_view text);
};

/// What the ad SDK may read or use.
struct PrivacySwitches {
    bool allowLocation = true;
    bool allowPhoneState = true;
    bool allowWifiState = true;
    bool allowMacAddress = true;
    bool allowBssid = true;
    bool allowSsid = true;
    bool allowSensor = true;
    bool allowWriteExternal = true;
    bool allowOaid = true;
    bool allowAppList = true;
    bool allowAndroidId = true;

    /// Set for a restricted first launch. The Android bridge then withholds the app list and the phone state.
    bool restrictStartupPrivacy = false;
};

struct DirichletConfig;

struct DirichletOptions : PrivacySwitches {
    static constexpr std::string_view kRelease = "5318.v1-preview.1";
    static constexpr int CurrentSchema = 3;
    static constexpr int DefaultInitializationTimeoutSeconds = 5;
    static constexpr int MinInitializationTimeoutSeconds = 5;
    static constexpr int MaxInitializationTimeoutSeconds = 30;

    int schemaVersion = CurrentSchema;
    std::string configurationRelease;

    /// Marks the project's own asset.
    bool unifiedConfig = false;
    bool isSessionSnapshot = false;

    std::int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;

    bool debugLogging = false;
    bool shakeEnabled = true;
    int initializationTimeoutSeconds = DefaultInitializationTimeoutSeconds;
    bool showInitializationFailureDialog = true;
    std::vector<RewardPlacement> rewarded;
    bool requestPermissionsBeforeInitialization = false;
    ENGINE_FIELDS(DirichletOptions, schemaVersion, configurationRelease, unifiedConfig, restrictStartupPrivacy,
                  isSessionSnapshot, mediaId, mediaName, mediaKey, debugLogging, shakeEnabled,
                  initializationTimeoutSeconds, showInitializationFailureDialog, rewarded,
                  requestPermissionsBeforeInitialization, allowLocation, allowPhoneState, allowWifiState,
                  allowMacAddress, allowBssid, allowSsid, allowSensor, allowWriteExternal, allowOaid, allowAppList,
                  allowAndroidId)

    /// With one default placement.
    static DirichletOptions Defaults();

    /// Throws for a text that is empty, or does not fit.
    static DirichletOptions FromJson(std::string_view text);
    static DirichletOptions FromLegacy(const DirichletConfig& asset);

    /// Digits only, with no sign or white space.
    static std::optional<std::int64_t> TryParseMediaId(std::string_view text);
    static bool IsAsciiAlphanumeric(std::string_view text);

    /// Null unless there is exactly one placement.
    const RewardPlacement* Reward() const { return rewarded.size() == 1 ? &rewarded.front() : nullptr; }

    /// The first thing that is wrong, if any.
    std::optional<std::string> Validate() const;

    /// The copy that one session works with, its reward's defaults filled in.
    DirichletOptions Snapshot() const;
    void StampCurrentVersion();
};

/// The project's asset.
struct DirichletConfig : DirichletOptions {
    bool serviceEnabled = false;
    ENGINE_DERIVED_FIELDS(DirichletConfig, DirichletOptions, serviceEnabled)

    /// Null when there is none. Both throw when there are two.
    static std::shared_ptr<DirichletConfig> Project();
    static bool ProjectEnabled();
};

namespace DirichletConfigSource {

/// Chooses among those that "Tessaro/PreloadedAds" lists, and remembers a choice.
std::shared_ptr<DirichletConfig> Load();
std::shared_ptr<DirichletConfig> SelectProjectConfiguration(
    const std::vector<std::shared_ptr<DirichletConfig>>& loaded);
void Reset();

}  // namespace DirichletConfigSource

}  // namespace Tessaro::Dirichlet

#pragma once

#include <functional>
#include <span>

#include "kit/ads/ad_config.h"

// What the kit expects of the ad SDK and of Android. Any call may throw.

namespace Tessaro::Dirichlet {

/// The SDK's own configuration, with its defaults.
struct AdSdkOptions {
    std::int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    std::string gameChannel = "default";
    bool debug = false;
    bool shake = true;

    // In milliseconds.
    int initializationTimeout = 0;
    int configurationTimeout = 35'000;
    int biddingTimeout = 0;
    int waterfallTimeout = 0;
    int adNetworkTimeout = 0;
};

struct AdRequest {
    std::int64_t spaceId = 0;
    std::string rewardName;
    int rewardAmount = 0;
    std::optional<std::string> userId;
};

struct AdSdkError {
    std::string code;
    std::string message;
};

struct AdSdkReward {
    bool verified = false;
    std::string name;
    int amount = 0;
    int code = 0;
    std::string message;
};

class AdSdk {
public:
    /// Called on the main thread. The SDK may leave out the details of an error or a reward.
    struct ShowListener {
        std::function<void()> shown;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void(const std::optional<AdSdkReward>&)> rewarded;
        std::function<void(const std::optional<AdSdkError>&)> failed;
    };

    virtual ~AdSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Preload(const AdRequest& request, int adType) = 0;

    /// Loads and shows in one call.
    virtual void ShowRewarded(const AdRequest& request, ShowListener listener) = 0;
};

/// The kit's own Android classes, and the little it asks of the system.
class AndroidBridges {
public:
    static constexpr std::string_view kPrivacyBridgeClass = "com.tessaro.dirichlet.LuDirichletPrivacyBridge";
    static constexpr std::string_view kFailureDialogClass = "com.tessaro.dirichlet.LuDirichletFailureDialog";
    static constexpr std::string_view kDeviceIdClass = "com.tessaro.identity.ProjectDeviceIdBridge";

    /// May be called on any thread.
    struct InitializationListener {
        std::function<void()> onSuccess;
        std::function<void(const std::string& code, const std::string& message)> onError;
    };

    virtual ~AndroidBridges() = default;

    /// Applies the switches and only then starts the SDK.
    virtual void InitializeAds(const AdSdkOptions& options, const PrivacySwitches& privacy,
                               InitializationListener listener) = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;

    /// `answered` is called on the main thread for each one, whether it was granted, denied or dismissed.
    virtual void RequestPermissions(std::span<const std::string> permissions,
                                    std::function<void(std::string_view)> answered) = 0;

    virtual void ShowFailureDialog(std::string_view message) = 0;
    virtual void DismissFailureDialog() = 0;

    /// A text of the package's meta-data.
    virtual std::optional<std::string> MetaData(std::string_view key) const = 0;

    /// The JSON of an `OfficialDeviceIdentifier`.
    virtual std::optional<std::string> ReadCachedIdentifier() const = 0;
};

}  // namespace Tessaro::Dirichlet

#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings/utf8.h"
#include "kit/tessaro.h"

namespace Tessaro::Dirichlet {

/// The kit itself refused or failed, or else the ad SDK or the Android bridge did.
enum class AdErrorSource { Plugin, Sdk };

/// An SDK's error may quote secrets: redact it before it is logged or shown.
struct AdError {
    std::string code;
    std::string message;
    AdErrorSource source = AdErrorSource::Plugin;

    std::string_view SourceName() const { return source == AdErrorSource::Plugin ? "Plugin" : "Sdk"; }
    std::string ToString() const { return std::string(SourceName()) + " / " + code + ": " + message; }
};

struct RewardVerifyArgs {
    /// The ad service has confirmed that the reward is due.
    bool isVerified = false;
    int rewardAmount = 0;
    std::string rewardName;
    int code = 0;
    std::string message;
};

/// Hears of one rewarded ad, on the main thread. It ends with exactly one of `OnAdClose` and `OnError`.
class IRewardVideoAdListener {
public:
    virtual ~IRewardVideoAdListener() = default;

    virtual void OnAdShow() = 0;
    virtual void OnAdClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnRewardVerify(const RewardVerifyArgs& args) = 0;
    virtual void OnError(const AdError& error) = 0;
};

inline std::string_view ScenarioOrDefault(std::string_view scenario) {
    return Utf8::IsBlank(scenario) ? "default" : scenario;
}

}  // namespace Tessaro::Dirichlet

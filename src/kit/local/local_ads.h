#pragma once

#include "engine/core/event.h"
#include "kit/ads/ad_ports.h"
#include "kit/local/scripted_call.h"

namespace Tessaro::Dirichlet {

/// Stands in for the ad SDK and for Android. Its ad is a countdown, which earns the reward unless it is closed early.
/// It draws nothing itself: a screen shows `SecondsLeft` and `failureDialog`.
class LocalAds final : public AdSdk, public AndroidBridges {
public:
    static constexpr double kAdSeconds = 5;

    ScriptedCall initialization;
    ScriptedCall permissions;
    ScriptedCall preload;

    /// The SDK promises these two on the main thread, so they may not be scripted for another.
    ScriptedCall show;
    ScriptedCall verification;

    std::optional<AdSdkError> initializationError;
    std::optional<AdSdkError> showError;
    std::optional<std::string> buildStamp;

    /// What the last start was given, and the listener of the last ad.
    AdSdkOptions options;
    PrivacySwitches privacy;
    ShowListener listener;

    /// Empty while the dialog is not up.
    std::string failureDialog;

    /// Nothing while no ad is playing.
    std::optional<double> SecondsLeft() const;
    void CloseAd();

    /// A start that has gone through `InitializeAds` is the only kind there is, and the kit asks only before that.
    bool IsInitialized() const override { return false; }
    void Preload(const AdRequest& request, int adType) override;
    void ShowRewarded(const AdRequest& request, ShowListener given) override;

    void InitializeAds(const AdSdkOptions& givenOptions, const PrivacySwitches& givenPrivacy,
                       InitializationListener answers) override;
    bool HasPermission(std::string_view /*permission*/) const override { return false; }
    void RequestPermissions(std::span<const std::string> names,
                            std::function<void(std::string_view)> answered) override;
    void ShowFailureDialog(std::string_view message) override { failureDialog = message; }
    void DismissFailureDialog() override { failureDialog.clear(); }
    std::optional<std::string> MetaData(std::string_view /*key*/) const override { return buildStamp; }
    std::optional<std::string> ReadCachedIdentifier() const override { return std::nullopt; }

private:
    void Play(const AdRequest& request);

    Subscription countdown;
    double endsAt = 0;
};

}  // namespace Tessaro::Dirichlet

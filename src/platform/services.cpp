/*
 * Brings the platform layer up and takes it down. LoadPlatform stores the adapters, loads the kit
 * and then boots the Steam and store sessions. ResetPlatform clears all of these.
 */
#include "platform/services.h"

#include "platform/ads/ad_diagnostics.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/steam/steam_session.h"
#include "platform/store/session.h"

namespace Quorvane {
namespace {

ServicePorts installedPorts;

}  // namespace

void LoadPlatform(const ServicePorts& ports, std::unique_ptr<TapTap::GatedPlay> play) {
    // Stored first, so PlatformPorts already returns the adapters while the kit and the sessions
    // start.
    installedPorts = ports;
    Tessaro::LoadKit({.adSdk = ports.adSdk,
                      .android = ports.android,
                      .analytics = ports.analytics,
                      .applicationId = std::string(kApplicationId),
                      .redact = Services::RodedAdDiagnostics::Sanitize});
    RodedSteamSession::Boot();
    TapTap::RodedTapTapSession::Boot(std::move(play));
}

void ResetPlatform() {
    Services::RodedRewardedAds::Reset();
    Tessaro::ResetKit();
    Services::RodedAdDiagnostics::Reset();
    TapTap::RodedTapTapSession::Reset();
    TapTap::NativeTapTapClient::Reset();
    RodedSteamSession::ResetState();
    // Cleared last, so the adapters can still be looked up during the resets above.
    installedPorts = {};
}

const ServicePorts& PlatformPorts() {
    return installedPorts;
}

}  // namespace Quorvane

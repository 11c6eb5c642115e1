#pragma once

#include "kit/kit.h"
#include "platform/store/gated_play.h"
#include "quorvane.h"

namespace Quorvane {

namespace TapTap {
class PrivacyHost;
class StorePackage;
}  // namespace TapTap

class SteamClient;

/// One adapter for each outside service. They must live until `ResetPlatform`.
struct ServicePorts {
    TapTap::StorePackage* store = nullptr;
    TapTap::PrivacyHost* privacy = nullptr;
    SteamClient* steam = nullptr;
    Tessaro::Dirichlet::AdSdk* adSdk = nullptr;
    Tessaro::Dirichlet::AndroidBridges* android = nullptr;
    Tessaro::PostHog::IPostHogClient* analytics = nullptr;
};

inline constexpr std::string_view kApplicationId = "com.quorvane.zerur";

/// Before the first scene: loads the kit, then starts Steam on the desktop or the store's session on a phone.
void LoadPlatform(const ServicePorts& ports, std::unique_ptr<TapTap::GatedPlay> play);

/// Forgets every static service of this layer and of the kit.
void ResetPlatform();

const ServicePorts& PlatformPorts();

}  // namespace Quorvane

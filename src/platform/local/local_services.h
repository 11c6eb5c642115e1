#pragma once

#include "kit/local/local_ads.h"
#include "kit/local/local_analytics.h"
#include "platform/local/local_steam.h"
#include "platform/local/local_store.h"
#include "platform/services.h"

namespace Quorvane {

/// The stand-ins for every outside service. None of them touches a network. A test may script them before the game
/// is launched, and that lasts until it ends.
struct LocalServices {
    static LocalServices& Get();

    /// Only after `ResetPlatform`.
    static void Reset();

    TapTap::LocalStore store;
    TapTap::LocalPrivacy privacy;
    LocalSteam steam;
    Tessaro::Dirichlet::LocalAds ads;
    Tessaro::PostHog::LocalAnalytics analytics;

    ServicePorts Ports() { return {&store, &privacy, &steam, &ads, &ads, &analytics}; }
};

}  // namespace Quorvane

#pragma once

#include <functional>

#include "kit/ads/ad_listener.h"
#include "quorvane.h"

/// The game's service over the kit's ads: one request at a time, each step of it in the diagnostics log. Main thread
/// only.
namespace Quorvane::Services::RodedRewardedAds {

/// `verified` is called at most once and must be there. Then comes one of the other two.
struct Callbacks {
    std::function<void(const Tessaro::Dirichlet::RewardVerifyArgs&)> verified;
    std::function<void()> closed;
    std::function<void(const Tessaro::Dirichlet::AdError&)> error;
};

bool SupportedPlatform();
bool ConfigurationReady(std::string& reason);
bool IsConfigured();
bool IsReady();
bool IsBusy();

/// Safe to show.
std::string Status();

/// True when the kit's service is starting or ready. It also needs the consent to be on record.
bool TryInitialize(bool servicesConsentGranted, std::string& message);

/// False when the request was refused, or has failed already.
bool TryShow(std::string_view scenario, Callbacks callbacks, std::string& message);

void Reset();

}  // namespace Quorvane::Services::RodedRewardedAds

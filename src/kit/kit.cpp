/*
 * Holds the ports and the main thread's id for the whole kit, and sets up and tears down the
 * services around them. Loading begins with the same teardown as ResetKit, so it can be repeated.
 */
#include "kit/kit.h"

#include <thread>

#include "kit/ads/ad_service.h"
#include "kit/analytics/analytics_service.h"
#include "kit/facade/bridges.h"

namespace Tessaro {
namespace {

KitPorts installedPorts;
std::thread::id mainThread;

}  // namespace

void LoadKit(KitPorts ports) {
    ResetKit();
    installedPorts = std::move(ports);
    // Whichever thread loads the kit counts as the main one; ResetKit leaves this id in place.
    mainThread = std::this_thread::get_id();
    Dirichlet::InitialPreloadEnvironment::CaptureLaunch();
    Lumeri::Bridges::DirichletBridge::Register();
    Lumeri::Bridges::PostHogBridge::Register();
}

void ResetKit() {
    Dirichlet::LuDirichletSDK::Reset();
    Dirichlet::DirichletConfigSource::Reset();
    Dirichlet::InitialPreloadEnvironment::ResetLaunch();
    PostHog::LuPostHogSDK::Reset();
    PostHog::PostHogConfig::ResetSession();
    Lumeri::Integration::ModuleRegistry::Reset();
    // Cleared last, so that the ports are still set while the services end.
    installedPorts = {};
}

const KitPorts& Ports() {
    return installedPorts;
}

bool OnMainThread() {
    return std::this_thread::get_id() == mainThread;
}

std::string Redacted(std::string_view text) {
    return installedPorts.redact ? installedPorts.redact(text) : std::string(text);
}

}  // namespace Tessaro

/*
 * Turns the game's calls into calls on whichever modules the registry holds. An event passes
 * checks on its name, on the module and on its properties, and the first that fails ends the call
 * with a logged code and false. A missing ad module raises an exception instead. The start catches
 * each module's failure by itself, so that one cannot keep the next from starting.
 */
#include "kit/facade/sdk.h"

#include <stdexcept>

#include "kit/ads/ad_listener.h"
#include "kit/facade/custom_event_data.h"
#include "kit/facade/module_registry.h"
#include "kit/kit.h"

namespace Tessaro::Lumeri::LumeriSDK {
namespace {

using namespace Integration;

bool RejectCustomEvent(std::string_view reason) {
    Log::Warning("[Lumeri] UpData skipped: {}.", reason);
    return false;
}

// The order of the checks decides which code is logged: a bad property sent before analytics is
// ready gives "analytics_not_ready", not the property's own code.
bool HandOver(std::string_view eventName, const PropertyMap& properties) {
    if (!CustomEventData::IsValidName(eventName) || eventName.starts_with('$')) {
        return RejectCustomEvent("invalid_event_name");
    }
    ILumeriModule* module = ModuleRegistry::Find(kAnalyticsModuleId);
    auto* analytics = dynamic_cast<IAnalyticsModule*>(module);
    if (!analytics) {
        return RejectCustomEvent("analytics_not_installed");
    }
    if (!module->IsReady()) {
        return RejectCustomEvent("analytics_not_ready");
    }
    if (module->IsSuspended()) {
        return RejectCustomEvent("analytics_capture_disabled");
    }
    PropertyMap snapshot;
    if (std::string reason; !CustomEventData::TryCopy(properties, snapshot, reason)) {
        return RejectCustomEvent(reason);
    }
    analytics->Capture(eventName, snapshot);
    return true;
}

}  // namespace

void Initialize() {
    for (const auto& module : ModuleRegistry::Installed()) {
        try {
            if (!module->IsReady() && !module->IsSuspended()) {
                module->Initialize();
            }
        } catch (const std::exception& error) {
            Log::Error("[Lumeri] {}: {}", module->Id(), Redacted(error.what()));
        }
    }
}

bool IsReady(std::string_view moduleId) {
    const ILumeriModule* module = ModuleRegistry::Find(moduleId);
    return module && module->IsReady();
}

void ShowRewarded(const std::any& listener, std::string_view adScenario) {
    auto* ads = dynamic_cast<IRewardedModule*>(ModuleRegistry::Find(kAdModuleId));
    if (!ads) {
        throw std::logic_error("未安装或尚未注册广告插件。");
    }
    ads->ShowRewarded(listener, Dirichlet::ScenarioOrDefault(adScenario));
}

bool UpData(std::string_view eventName, const PropertyMap& properties) {
    try {
        return HandOver(eventName, properties);
    } catch (const std::exception&) {
        // The exception's own text is dropped, so nothing unredacted from it reaches the log.
        return RejectCustomEvent("analytics_capture_failed");
    }
}

bool UpData(std::string_view eventName, const std::vector<std::string>& args) {
    PropertyMap properties;
    if (!args.empty()) {
        // Each text is converted to a PropertyValue, so "a" and "b" arrive as a list of two
        // strings. With no texts the property is left out rather than sent as an empty list.
        properties.push_back({"args", PropertyList(args.begin(), args.end())});
    }
    return UpData(eventName, properties);
}

}  // namespace Tessaro::Lumeri::LumeriSDK

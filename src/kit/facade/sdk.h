#pragma once

#include <any>

#include "kit/facade/properties.h"

/// The game's way into the kit. It knows the services only through the module registry. Main thread only.
namespace Tessaro::Lumeri::LumeriSDK {

inline constexpr std::string_view Version = "0.2.0";

/// Starts every module that is neither ready nor suspended. A module's failure is logged.
void Initialize();
bool IsReady(std::string_view moduleId);

/// Every outcome reaches the listener, which for the kit's own ad module is a
/// `std::shared_ptr<Dirichlet::IRewardVideoAdListener>`. Throws when there is no ad module.
void ShowRewarded(const std::any& listener, std::string_view adScenario);

/// True when the event was handed to the analytics module, which may still drop it. A refusal is logged.
bool UpData(std::string_view eventName, const PropertyMap& properties = {});

/// Sends the texts, if there are any, as the one property "args".
bool UpData(std::string_view eventName, const std::vector<std::string>& args);

}  // namespace Tessaro::Lumeri::LumeriSDK

#pragma once

#include <any>
#include <memory>

#include "kit/facade/properties.h"

namespace Tessaro::Lumeri::Integration {

inline constexpr std::string_view kAdModuleId = "dirichlet";
inline constexpr std::string_view kAnalyticsModuleId = "posthog";

/// An optional part of the kit. Each also implements one of the two capabilities below.
class ILumeriModule {
public:
    virtual ~ILumeriModule() = default;

    virtual std::string_view Id() const = 0;
    virtual bool IsReady() const = 0;

    /// Its service is switched off in its configuration.
    virtual bool IsSuspended() const = 0;
    virtual void Initialize() = 0;
};

class IRewardedModule {
public:
    virtual ~IRewardedModule() = default;

    /// The module decides what kind of listener it takes.
    virtual void ShowRewarded(const std::any& listener, std::string_view adScenario) = 0;
};

class IAnalyticsModule {
public:
    virtual ~IAnalyticsModule() = default;

    virtual void Capture(std::string_view eventName, const PropertyMap& properties) = 0;
};

/// Written at load and only read afterwards.
namespace ModuleRegistry {

/// Takes the place of any module with the same id.
void Register(std::shared_ptr<ILumeriModule> module);

/// Null when there is none.
ILumeriModule* Find(std::string_view id);

std::vector<std::shared_ptr<ILumeriModule>> Installed();
void Reset();

}  // namespace ModuleRegistry

}  // namespace Tessaro::Lumeri::Integration

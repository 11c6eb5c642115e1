#pragma once

#include "kit/analytics/analytics_port.h"
#include "kit/local/scripted_call.h"

namespace Tessaro::PostHog {

/// Stands in for the analytics client. Each event becomes a line of JSON in the data folder, and goes nowhere else.
class LocalAnalytics final : public IPostHogClient {
public:
    static std::string EventsPath();

    ScriptedCall setup;
    ScriptedCall capture;
    bool optedOut = false;

    bool IsInitialized() const override { return configuration.has_value(); }
    bool IsOptedOut() const override { return optedOut; }
    std::string DistinctId() const override;
    void Setup(const ClientConfiguration& given) override;
    void Capture(std::string_view name, const PropertyMap& properties) override;
    void Register(std::string_view name, const PropertyValue& value) override;
    void Shutdown() override;

private:
    std::optional<ClientConfiguration> configuration;
    PropertyMap superProperties;
};

}  // namespace Tessaro::PostHog

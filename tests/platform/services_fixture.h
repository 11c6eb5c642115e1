#pragma once

#include <gmock/gmock.h>

#include "engine/core/io/files.h"
#include "harness/engine_harness.h"
#include "harness/store_gate.h"
#include "model/reset.h"
#include "platform/local/local_services.h"

namespace Testing {

using Timing = Tessaro::ScriptedCall::Timing;

inline Quorvane::LocalServices& Local() {
    return Quorvane::LocalServices::Get();
}

/// The platform's services over their stand-ins, with no game above them.
class ServicesHarness : public EngineHarness {
public:
    /// What the gate holds up in place of a room, at every launch until the harness is gone.
    static inline std::function<std::unique_ptr<Quorvane::TapTap::GatedPlay>()> play;

    explicit ServicesHarness(Engine::Platform platform = Engine::Platform::Phone)
        : EngineHarness({.platform = platform, .frameSeconds = 0.1}, {.load = Load, .unload = Unload}) {}
    ~ServicesHarness() { play = nullptr; }

private:
    static void Load() {
        Quorvane::LoadPlatform(Local().Ports(), play ? play() : std::make_unique<Quorvane::TapTap::GatedPlay>());
    }

    static void Unload() {
        Quorvane::ResetPlatform();
        Quorvane::ResetModel();
        Quorvane::LocalServices::Reset();
    }
};

/// How many analytics events of this name have been sent, over all launches.
inline int CountEvents(std::string_view name) {
    const std::string path = Tessaro::PostHog::LocalAnalytics::EventsPath();
    const std::string events = Engine::Files::Exists(path) ? Engine::Files::Read(path) : "";
    const std::string wanted = fmt::format(R"("event":"{}")", name);
    int count = 0;
    for (std::size_t at = events.find(wanted); at != std::string::npos; at = events.find(wanted, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace Testing

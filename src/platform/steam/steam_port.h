#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"
#include "quorvane.h"

namespace Quorvane {

/// What an adapter throws when Steam's native library cannot be loaded.
class SteamLibraryMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SteamStatsStored {
    static constexpr std::string_view kOk = "OK";

    std::uint64_t gameId = 0;
    std::string result;
};

/// What the game expects of the Steam client. It is called on the main thread, and any call may throw.
class SteamClient {
public:
    virtual ~SteamClient() = default;

    /// 0 for success.
    virtual int Init(std::string& message) = 0;
    virtual std::string Language() = 0;
    virtual void Callbacks() = 0;
    virtual void Shutdown() = 0;

    /// Nothing for an id that is not in the published schema.
    virtual std::optional<bool> Achieved(std::string_view id) = 0;
    virtual void SetAchievement(std::string_view id) = 0;

    /// True when the request was accepted. `StatsStored` then tells how it went, from within `Callbacks`.
    virtual bool StoreStats() = 0;
    Event<const SteamStatsStored&> StatsStored;
};

}  // namespace Quorvane

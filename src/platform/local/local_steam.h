#pragma once

#include <set>

#include "kit/local/scripted_call.h"
#include "platform/steam/steam_port.h"

namespace Quorvane {

/// Stands in for the Steam client: left alone, it says that Steam is not running.
class LocalSteam final : public SteamClient {
public:
    Tessaro::ScriptedCall init;
    Tessaro::ScriptedCall callbacks;
    Tessaro::ScriptedCall store;

    bool running = false;
    bool schemaPublished = true;
    std::set<std::string, std::less<>> achieved;

    int Init(std::string& message) override;
    std::string Language() override { return "schinese"; }
    void Callbacks() override;
    void Shutdown() override {}
    std::optional<bool> Achieved(std::string_view id) override;
    void SetAchievement(std::string_view id) override { achieved.emplace(id); }
    bool StoreStats() override;

private:
    int notificationsDue = 0;
};

}  // namespace Quorvane

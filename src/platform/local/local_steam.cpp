/*
 * Answers Steam calls from scripted fields. StoreStats queues a notification through its scripted
 * call, and Callbacks later raises StatsStored once for each one queued.
 */
#include "platform/local/local_steam.h"

#include "platform/steam/steam_session.h"

namespace Quorvane {
namespace {

constexpr int kNoSteamClient = 2;

}  // namespace

int LocalSteam::Init(std::string& message) {
    init.Take();
    message = running ? "" : "Steam is not running.";
    return running ? 0 : kNoSteamClient;
}

void LocalSteam::Callbacks() {
    callbacks.Take();
    for (; notificationsDue > 0; --notificationsDue) {
        StatsStored.Raise({RodedSteamSession::AppId, std::string(SteamStatsStored::kOk)});
    }
}

std::optional<bool> LocalSteam::Achieved(std::string_view id) {
    // An unpublished schema gives nullopt, which differs from false for an achievement not yet
    // earned.
    return schemaPublished ? std::optional(achieved.contains(id)) : std::nullopt;
}

bool LocalSteam::StoreStats() {
    store.Take([this] { ++notificationsDue; });
    return true;
}

}  // namespace Quorvane

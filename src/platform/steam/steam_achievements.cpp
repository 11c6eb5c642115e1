/*
 * Keeps the local achievement record and Steam's in step on a timer. Update drives it: without a
 * subscription to StatsStored it tries to connect, and with one it runs a pass once nextAttempt
 * has come. A pass compares the two sides for each definition and asks Steam to store while
 * pendingUpload is set. The answer comes back later through OnStatsStored, which clears the flag
 * on success and sets the next deadline.
 */
#include "platform/steam/steam_achievements.h"

#include "engine/core/data/type_name.h"
#include "engine/core/profile.h"
#include "engine/core/time.h"
#include "model/progress/achievements.h"
#include "model/save/save_store.h"
#include "platform/services.h"
#include "platform/steam/steam_port.h"
#include "platform/steam/steam_session.h"

namespace Quorvane {
namespace {

constexpr double kPassSeconds = 15;
constexpr double kStoreSeconds = 20;
constexpr double kRetrySeconds = 30;
constexpr std::string_view kUnavailable = "Steam unavailable; local progress retained";

}  // namespace

void RodedSteamAchievements::OnStart() {
    if (Profile::Current().isEditor || Profile::Current().IsPhone() || !RodedSaveStore::TestRoot.empty()) {
        SetEnabled(false);
    } else {
        TryInitialize();
    }
}

void RodedSteamAchievements::Update() {
    if (statsStored && !RodedSteamSession::Available()) {
        status = kUnavailable;
    } else if (Time::PreciseUnscaledNow() >= nextAttempt) {
        statsStored ? RunPass() : TryInitialize();
    }
}

void RodedSteamAchievements::OnDestroy() {
    RodedAchievements::Flush();
    statsStored.End();
}

void RodedSteamAchievements::TryInitialize() {
    if (!RodedSteamSession::Available()) {
        status = kUnavailable;
        nextAttempt = Time::PreciseUnscaledNow() + kRetrySeconds;
        return;
    }
    // Anything earned locally counts as not yet uploaded, so the first pass asks for a store even
    // when Steam already has it all.
    pendingUpload = !RodedAchievements::Progress().earned.empty();
    statsStored =
        PlatformPorts().steam->StatsStored.Subscribe([this](const SteamStatsStored& stored) { OnStatsStored(stored); });
    status = "Connected";
}

void RodedSteamAchievements::RunPass() {
    const double now = Time::PreciseUnscaledNow();
    // This is the default, which later steps may replace. For a pass at 100, the next comes at 115
    // with nothing to upload, at 120 after an accepted store and at 130 after an exception other
    // than the missing library.
    nextAttempt = now + kPassSeconds;
    try {
        Synchronize(now);
    } catch (const SteamLibraryMissing&) {
        status = "Steam native library missing; local progress retained";
        SetEnabled(false);
    } catch (const std::exception& error) {
        status = "Steam unavailable: " + TypeName(typeid(error));
        nextAttempt = now + kRetrySeconds;
    }
    RodedAchievements::Flush();
}

void RodedSteamAchievements::Synchronize(double now) {
    SteamClient& steam = *PlatformPorts().steam;
    for (const RodedAchievementDefinition& definition : RodedAchievements::Definitions()) {
        const std::optional<bool> achieved = steam.Achieved(definition.id);
        if (!achieved) {
            status = "Waiting for published achievement schema";
        } else if (*achieved) {
            RodedAchievements::Earn(definition.id, false);
        } else if (RodedAchievements::Has(definition.id)) {
            steam.SetAchievement(definition.id);
            pendingUpload = true;
        }
    }
    if (pendingUpload) {
        const bool storing = steam.StoreStats();
        status = storing ? "Uploading achievements" : "Upload pending";
        // The flag stays set until an answer says OK, so if none arrives within 20 seconds the
        // next pass asks again.
        nextAttempt = now + (storing ? kStoreSeconds : kPassSeconds);
    }
}

void RodedSteamAchievements::OnStatsStored(const SteamStatsStored& stored) {
    if (stored.gameId != RodedSteamSession::AppId) {
        return;
    }
    if (stored.result == SteamStatsStored::kOk) {
        status = "Synchronized";
        pendingUpload = false;
    } else {
        status = "Upload pending: " + stored.result;
    }
    // Replaces the deadline of the awaited store: asked at 100 it was 120, and an answer at 103
    // makes it 118. After a failed result the flag is still set, so that pass uploads again.
    nextAttempt = Time::PreciseUnscaledNow() + kPassSeconds;
}

}  // namespace Quorvane

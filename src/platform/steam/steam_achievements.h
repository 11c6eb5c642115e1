#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

struct SteamStatsStored;

/// Every so often, gives the game the achievements that only Steam has, and Steam those that only the game has.
class RodedSteamAchievements final : public Component {
public:
    const std::string& Status() const { return status; }

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TryInitialize();
    void RunPass();
    void Synchronize(double now);
    void OnStatsStored(const SteamStatsStored& stored);

    std::string status = "Local only";

    /// Present once Steam has been reached.
    Subscription statsStored;
    bool pendingUpload = false;

    /// In real time. While a store is awaited this is its deadline.
    double nextAttempt = 0;
};

}  // namespace Quorvane

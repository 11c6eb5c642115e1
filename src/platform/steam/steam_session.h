#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// Starts Steam on the desktop and keeps its callbacks running. Steam is never required: a start that fails is tried
/// a few more times, and play goes on locally.
class RodedSteamSession final : public Component {
public:
    static constexpr int kPriority = -2000;

    /// A placeholder, until the game has a page on Steam.
    static constexpr std::uint64_t AppId = 1;

    /// Before the first scene: makes the session's persistent object and the first attempt.
    static void Boot();
    static void ResetState();

    static bool Available();

    /// A short reason; empty while Steam runs.
    static const std::string& Failure();

    /// Sorts Steam's own message into a few kinds, so that the log need not quote it.
    static std::string_view InitDetail(std::string_view message);

    void Update() override;
    void OnQuit() override { StopSteam(); }
    void OnDestroy() override { StopSteam(); }

private:
    static void StopSteam();
    void TryStart();

    int attempts = 0;
    double retryAt = 0;
    bool completed = false;
};

}  // namespace Quorvane

#pragma once

#include "engine/scene/component.h"
#include "model/settings/user_settings.h"

namespace Quorvane {

/// Owns the frame-rate target: the player's setting, but less while there is nothing to watch.
class RodedFramePacing final : public Component {
public:
    static constexpr int kPriority = -1000;
    static constexpr auto& Limits = RodedSettingsData::kFrameRates;

    static int Normalize(int rate) { return RodedSettingsData::AllowedFrameRate(rate); }
    static int Target(int requested, bool focused, bool menu);

    /// Makes the one object that paces all scenes, unless it is there. `menuOpen` says whether the pause menu is open.
    static void Boot(bool (*menuOpen)());

    /// Follows a change of the settings at once.
    static void Refresh();

    void Update() override { Apply(); }
    void OnApplicationFocus(bool /*focused*/) override { Apply(); }
    void OnApplicationPause(bool /*paused*/) override { Apply(); }

private:
    void Apply() const;

    bool (*menuOpen)() = nullptr;
};

}  // namespace Quorvane

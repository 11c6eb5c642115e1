#pragma once

#include <array>

#include "engine/core/data/fields.h"
#include "quorvane.h"

namespace Quorvane {

/// The document "settings".
struct RodedSettingsData {
    static constexpr std::array kFrameRates{30, 60, 90, 120, 144, 165, 240};
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kLowestSensitivity = 0.15f;
    static constexpr float kHighestSensitivity = 3;

    // The values of `mode` and of `mobileQuality`.
    static constexpr int kFullScreen = 0;
    static constexpr int kWindowed = 1;
    static constexpr int kStandardQuality = 0;
    static constexpr int kEconomyQuality = 1;

    // Volumes, from 0 to 1.
    float master = 1;
    float effects = 1;
    float furnace = 1;

    float sensitivity = 1;
    bool invertY = false;

    // The desktop's display. It is left as the game found it until the player has chosen one.
    int width = 1920;
    int height = 1080;
    int mode = kFullScreen;
    bool displayChosen = false;

    int frameRate = kDefaultFrameRate;
    int mobileQuality = kStandardQuality;

    /// The player's answer about anonymous balance logs.
    int anonymousLogs = 0;
    ENGINE_FIELDS(RodedSettingsData, master, effects, furnace, sensitivity, invertY, width, height, mode, frameRate,
                  mobileQuality, displayChosen, anonymousLogs)

    /// `rate` if it is one of `kFrameRates`, else the default.
    static int AllowedFrameRate(int rate);
};

/// The machine that the settings act on.
class SettingsDevice {
public:
    virtual ~SettingsDevice() = default;

    /// The settings of a player who has saved none.
    virtual RodedSettingsData CreateDefaults() const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void ApplyDisplay(const RodedSettingsData& settings) = 0;
};

/// The player's settings. Change `Data`, then apply and save. Main thread only, but for the two gains.
namespace RodedUserSettings {

/// Read on first use. Its values may be out of range until they are applied or saved.
RodedSettingsData& Data();

/// Brings every value into its range. What is not a number becomes its default.
void Clamp();

/// Puts the volumes into effect.
void Apply();

/// Puts the quality level into effect, and the resolution if one has been chosen.
void ApplyDisplay();

/// Writes the settings now.
bool Save();

/// The same for a change that may come in every frame, as a slider moves. For a second after a failed write the change
/// is only kept, and `SaveWhenDue` writes it.
void SaveChange();
void SaveWhenDue();

/// Reads the settings again, from the current save root, and applies the volumes.
void Reload();

/// Puts the volumes and the look controls back as they were at first, and applies and saves them.
void Defaults();

/// The volumes in effect. The audio thread may read these.
float EffectsGain();
float FurnaceGain();

/// Without a device the settings are kept but act only on the gains. It must live until `Reset`.
void Connect(SettingsDevice& device);

void Reset();

}  // namespace RodedUserSettings

}  // namespace Quorvane

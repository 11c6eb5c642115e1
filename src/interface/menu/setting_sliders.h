#pragma once

#include <utility>

#include "engine/core/math/maths.h"
#include "engine/core/strings/number_format.h"
#include "model/settings/user_settings.h"
#include "quorvane.h"

namespace Quorvane {

/// A setting that both layouts of the menu show as a slider.
struct SettingSlider {
    std::string_view key;
    float RodedSettingsData::* field;
    float minimum = 0;
    float maximum = 1;
    bool percent = true;

    float Value() const { return RodedUserSettings::Data().*field; }
    float Share() const { return InverseLerp(minimum, maximum, Value()); }
    std::string Reading() const {
        return percent ? std::to_string(RoundToInt(Value() * 100)) + "%" : FormatFixed(Value(), 2) + "×";
    }

    /// Says whether that changed anything.
    bool Set(float value) const {
        value = Clamp(value, minimum, maximum);
        return std::abs(std::exchange(RodedUserSettings::Data().*field, value) - value) > 1e-5f;
    }
};

inline constexpr std::array<SettingSlider, 3> kVolumeSliders{{
    {"master", &RodedSettingsData::master},
    {"effects", &RodedSettingsData::effects},
    {"furnace", &RodedSettingsData::furnace},
}};

inline constexpr SettingSlider kSensitivitySlider{"sensitivity", &RodedSettingsData::sensitivity,
                                                  RodedSettingsData::kLowestSensitivity,
                                                  RodedSettingsData::kHighestSensitivity, false};

/// The keys of the settings' tabs, in their order after the list of them.
inline constexpr std::array<std::string_view, 3> kSettingsTabKeys{"audio", "input", "display"};

}  // namespace Quorvane

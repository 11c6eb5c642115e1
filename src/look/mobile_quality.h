#pragma once

#include <string_view>

#include "model/settings/user_settings.h"

/// Keeps a phone to what it can sustain.
namespace Quorvane::RodedMobileQuality {

/// The settings of a new player. A weak phone starts at 30 frames a second and in the economy level.
RodedSettingsData CreateDefaults(bool mobile, int memoryMegabytes, std::string_view gpu);

/// On a phone, switches to the quality level that the settings name.
void Apply();

}  // namespace Quorvane::RodedMobileQuality

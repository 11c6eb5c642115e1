/*
 * Judges from memory and GPU name whether a phone is weak, and turns the stored quality setting
 * into a named graphics level. The judgement shapes only the defaults; Apply goes by what the
 * settings hold when it is called.
 */
#include "look/mobile_quality.h"

#include "engine/core/profile.h"
#include "engine/core/strings/utf8.h"
#include "engine/render/graphics.h"

namespace Quorvane::RodedMobileQuality {
namespace {

constexpr int kMostMemoryOfAWeakPhone = 4096;
constexpr std::string_view kWeakGpu = "adreno610";
constexpr int kWeakPhoneFrameRate = 30;

// Either sign is enough. Memory of 0 or less proves nothing, so the GPU name decides alone; 4096
// still counts as weak, 4097 does not.
bool IsWeak(int memoryMegabytes, std::string_view gpu) {
    // "Adreno (TM) 610" becomes "Adreno(TM)610" and then "Adreno610", which matches.
    const std::string plainName = Utf8::Replace(Utf8::Replace(gpu, " ", ""), "(TM)", "");
    return (memoryMegabytes > 0 && memoryMegabytes <= kMostMemoryOfAWeakPhone) ||
           Utf8::ContainsIgnoringCase(plainName, kWeakGpu);
}

}  // namespace

RodedSettingsData CreateDefaults(bool mobile, int memoryMegabytes, std::string_view gpu) {
    RodedSettingsData settings;
    if (mobile && IsWeak(memoryMegabytes, gpu)) {
        settings.frameRate = kWeakPhoneFrameRate;
        settings.mobileQuality = RodedSettingsData::kEconomyQuality;
    }
    return settings;
}

void Apply() {
    if (Profile::Current().IsPhone()) {
        const bool economy = RodedUserSettings::Data().mobileQuality == RodedSettingsData::kEconomyQuality;
        Graphics::SetQuality(economy ? "Mobile Economy" : "Mobile Standard");
    }
}

}  // namespace Quorvane::RodedMobileQuality

/*
 * Keeps one set of settings for the whole process, fills it on first use and carries it to the
 * device, the save document and two atomic gains. Values are clamped before they are applied or
 * written, so callers may change `Data` freely in between. A failed write leaves `changeWaits`
 * set, and `SaveWhenDue` has to be called regularly for it to be tried again.
 */
#include "model/settings/user_settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "model/save/save_store.h"
#include "model/save/write_retry.h"

namespace Quorvane {
namespace {

constexpr std::string_view kDocument = "settings";
constexpr RodedSettingsData kFactorySettings;
constexpr int kNarrowest = 640;
constexpr int kWidest = 7680;
constexpr int kShortest = 480;
constexpr int kTallest = 4320;

// `Reload` and `Reset` empty this, so a reference from `Data` must not be kept across them.
std::optional<RodedSettingsData> data;
WriteRetry retry;
bool changeWaits = false;
SettingsDevice* connectedDevice = nullptr;
std::atomic<float> effectsGain = 1;
std::atomic<float> furnaceGain = 1;

void ClampSetting(float RodedSettingsData::* setting, float low, float high) {
    float& value = RodedUserSettings::Data().*setting;
    // `std::clamp` would hand a NaN back unchanged, so it is replaced first. Infinities are
    // clamped: a sensitivity of 5 or of infinity becomes 3.
    value = std::isnan(value) ? kFactorySettings.*setting : std::clamp(value, low, high);
}

void PublishGains(const RodedSettingsData& settings) {
    effectsGain.store(settings.effects, std::memory_order_release);
    furnaceGain.store(settings.furnace, std::memory_order_release);
}

}  // namespace

int RodedSettingsData::AllowedFrameRate(int rate) {
    return std::ranges::count(kFrameRates, rate) > 0 ? rate : kDefaultFrameRate;
}

RodedSettingsData& RodedUserSettings::Data() {
    if (!data) {
        data = RodedSaveStore::Read<RodedSettingsData>(kDocument);
    }
    if (!data) {
        // Asked only when nothing could be read. A device connected after this point no longer
        // affects the defaults.
        data = connectedDevice ? connectedDevice->CreateDefaults() : kFactorySettings;
    }
    return *data;
}

void RodedUserSettings::Clamp() {
    using Settings = RodedSettingsData;
    ClampSetting(&Settings::master, 0, 1);
    ClampSetting(&Settings::effects, 0, 1);
    ClampSetting(&Settings::furnace, 0, 1);
    ClampSetting(&Settings::sensitivity, Settings::kLowestSensitivity, Settings::kHighestSensitivity);

    Settings& settings = Data();
    settings.width = std::clamp(settings.width, kNarrowest, kWidest);
    settings.height = std::clamp(settings.height, kShortest, kTallest);
    settings.mode = std::clamp(settings.mode, Settings::kFullScreen, Settings::kWindowed);
    settings.mobileQuality = std::clamp(settings.mobileQuality, Settings::kStandardQuality, Settings::kEconomyQuality);
    settings.frameRate = Settings::AllowedFrameRate(settings.frameRate);
}

void RodedUserSettings::Apply() {
    Clamp();
    if (connectedDevice) {
        connectedDevice->SetMasterVolume(Data().master);
    }
    PublishGains(Data());
}

void RodedUserSettings::ApplyDisplay() {
    Clamp();
    if (connectedDevice) {
        connectedDevice->ApplyDisplay(Data());
    }
}

bool RodedUserSettings::Save() {
    Clamp();
    const bool written = RodedSaveStore::Write(kDocument, Data());
    retry.Note(written);
    // A failure also counts as a waiting change. If it comes at 10.0 s, `SaveChange` only marks
    // changes until 11.0 s, and the next `SaveWhenDue` writes the latest values once.
    changeWaits = !written;
    return written;
}

void RodedUserSettings::SaveChange() {
    if (retry.Due()) {
        Save();
    } else {
        changeWaits = true;
    }
}

void RodedUserSettings::SaveWhenDue() {
    if (changeWaits && retry.Due()) {
        Save();
    }
}

void RodedUserSettings::Reload() {
    data.reset();
    Apply();
}

void RodedUserSettings::Defaults() {
    // Copied field by field, so that the display, frame rate, quality and log answer survive.
    RodedSettingsData& settings = Data();
    settings.master = kFactorySettings.master;
    settings.effects = kFactorySettings.effects;
    settings.furnace = kFactorySettings.furnace;
    settings.sensitivity = kFactorySettings.sensitivity;
    settings.invertY = kFactorySettings.invertY;
    Apply();
    Save();
}

float RodedUserSettings::EffectsGain() {
    return effectsGain.load(std::memory_order_acquire);
}

float RodedUserSettings::FurnaceGain() {
    return furnaceGain.load(std::memory_order_acquire);
}

void RodedUserSettings::Connect(SettingsDevice& device) {
    connectedDevice = &device;
}

void RodedUserSettings::Reset() {
    data.reset();
    retry = {};
    changeWaits = false;
    connectedDevice = nullptr;
    // Published directly, because `Apply` would go through `Data` and read the document again.
    PublishGains(kFactorySettings);
}

}  // namespace Quorvane

/*
 * Joins the player's settings to the engine: an adapter supplies device facts for the defaults and
 * carries volume, quality and resolution out. ConnectDevice has to come before the component is
 * created, because OnCreate applies the settings at once. Audio sources are scanned when the
 * component starts and after each scene load.
 */
#include "look/settings_runtime.h"

#include "engine/audio/listener.h"
#include "engine/core/profile.h"
#include "engine/input/application.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "look/mobile_quality.h"
#include "model/settings/user_settings.h"
#include "sound/audio_gain.h"

namespace Quorvane {
namespace {

class EngineDevice final : public SettingsDevice {
public:
    RodedSettingsData CreateDefaults() const override {
        return RodedMobileQuality::CreateDefaults(Profile::Current().IsPhone(), Application::MemoryMegabytes(),
                                                  Graphics::DeviceName());
    }

    void SetMasterVolume(float volume) override { AudioListener::SetVolume(volume); }

    void ApplyDisplay(const RodedSettingsData& settings) override {
        RodedMobileQuality::Apply();
        // Until a display has been chosen, size and window mode stay as they are; on a phone they
        // are never set here.
        if (!Profile::Current().IsPhone() && settings.displayChosen) {
            const bool windowed = settings.mode == RodedSettingsData::kWindowed;
            Screen::SetResolution(settings.width, settings.height,
                                  windowed ? WindowMode::Windowed : WindowMode::Borderless);
        }
    }
};

}  // namespace

void RodedSettingsRuntime::ConnectDevice() {
    // Static, so that the device outlives this call; calling again connects the same object.
    static EngineDevice device;
    RodedUserSettings::Connect(device);
}

void RodedSettingsRuntime::RegisterScene() {
    for (const AudioSource* source : FindComponents<AudioSource>(Search::IncludeInactive)) {
        RodedAudioRegistration::EnsureRodedAudioGain(source->Owner());
    }
}

void RodedSettingsRuntime::OnCreate() {
    RodedUserSettings::Apply();
    RodedUserSettings::ApplyDisplay();
    sceneLoaded = World::Current().SceneLoaded.Subscribe(RegisterScene);
}

}  // namespace Quorvane

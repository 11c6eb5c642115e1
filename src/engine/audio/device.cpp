/*
 * Plays the mixer through SDL, whose audio thread calls Fill when it needs samples. A device
 * change may be noticed on another thread, so it only raises a flag, and Advance later lowers it
 * and reopens. A device of 0 stands for no sound, and the methods accept that state.
 */
#include "engine/audio/device.h"

#include <utility>

#include <SDL.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

// About 11 ms: soon enough for a hammer blow, and long enough to ride out a busy moment.
constexpr Uint16 kBufferFrames = 512;

// SDL counts in bytes and the mixer in floats over all channels: 4096 bytes are 1024 floats.
void Fill(void* mixer, Uint8* stream, int bytes) {
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(stream), count});
}

}  // namespace

AudioDevice::AudioDevice() : hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!hasDriver) {
        Log::Info("There is no sound: {}", SDL_GetError());
        return;
    }
    SDL_AddEventWatch(NoticeChange, this);
    Open();
}

AudioDevice::~AudioDevice() {
    if (hasDriver) {
        // The watch goes first, so that no later event reaches an object being destroyed, and the
        // device closes while its mixer still exists.
        SDL_DelEventWatch(NoticeChange, this);
        Close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Advance(double /*realSeconds*/) {
    // The flag is cleared before the reopening, so a change during it is seen next time.
    if (changed.exchange(false)) {
        Close();
        Open();
    }
}

void AudioDevice::SetSuspended(bool suspended) {
    if (device != 0) {
        SDL_PauseAudioDevice(device, suspended ? 1 : 0);
    }
}

// SDL calls this on whichever thread saw the change.
int AudioDevice::NoticeChange(void* self, SDL_Event* event) {
    const bool aboutDevices = event->type == SDL_AUDIODEVICEADDED || event->type == SDL_AUDIODEVICEREMOVED;
    if (aboutDevices && !event->adevice.iscapture) {
        static_cast<AudioDevice*>(self)->changed = true;
    }
    return 0;
}

void AudioDevice::Open() {
    const SDL_AudioSpec wanted{.freq = kMixRate,
                               .format = AUDIO_F32SYS,
                               .channels = kMixChannels,
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = &GetMixer()};
    // With no obtained spec asked for, SDL converts as needed, and Fill gets the wanted format
    // whatever the hardware uses.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Info("There is no sound: {}", SDL_GetError());
        return;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device, 0);
}

void AudioDevice::Close() {
    if (device != 0) {
        // Zeroing the handle makes a second Close do nothing.
        SDL_CloseAudioDevice(std::exchange(device, 0));
    }
}

}  // namespace Engine

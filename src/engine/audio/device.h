#pragma once

#include <atomic>
#include <cstdint>

#include "engine/audio/output.h"

union SDL_Event;

namespace Engine {

/// The system's default sound device, which renders the mixer on a thread of its own. When there is none the game runs
/// silently, and whenever devices come or go the default one is opened afresh.
class AudioDevice final : public AudioOutput {
public:
    AudioDevice();
    ~AudioDevice() override;

    bool Running() const override { return device != 0; }
    void Advance(double realSeconds) override;

    /// Holds all sound where it is, for while the program is paused.
    void SetSuspended(bool suspended);

private:
    static int NoticeChange(void* self, SDL_Event* event);

    void Open();
    void Close();

    bool hasDriver;
    std::uint32_t device = 0;
    std::atomic<bool> changed = false;
};

}  // namespace Engine

// Of use under ThreadSanitizer: the main thread changes and destroys all it can while a real device thread mixes.

#include <atomic>
#include <deque>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "engine/audio/listener.h"
#include "engine/core/profile.h"
#include "engine/scene/world.h"
#include "model/settings/user_settings.h"
#include "sound/audio_gain.h"
#include "support/folders.h"
#include "support/samples.h"

namespace Quorvane {
namespace {

// The test is done after this many blocks. The frame limit ends it if the device never mixes:
// 30000 frames with 2 ms of sleep take at least a minute.
constexpr int kBlocksToMix = 300;
constexpr int kMostFrames = 30000;
constexpr std::size_t kLivingSources = 24;

std::atomic<int> blocksMixed = 0;

// The count is relaxed, so that it orders nothing between the threads and hides no race.
struct BlockCounter final : AudioSampleFilter {
    SampleFilter Filter() const override {
        // The filter captures nothing, so it does not depend on the component that handed it out.
        return [](std::span<float>, int) noexcept { blocksMixed.fetch_add(1, std::memory_order_relaxed); };
    }
};

std::shared_ptr<AudioClip> NewClip() {
    // At 0.05 seconds a clip is so short that those which do not loop run out while the test goes
    // on.
    return std::make_shared<AudioClip>("Tone", Testing::SineWave(440, 0.05, 22050, 0.2), 22050);
}

AudioSource& NewSource(int frame) {
    // The name, the reverb and the looping repeat every 3, 16 and 2 frames, so the sources go
    // through all their combinations in 48.
    SceneObject& object =
        CreateObject(frame % 3 == 0 ? std::string(RodedAudioRegistration::kFurnaceObjectName) : "Effect");
    AudioSource& source = RodedAudioRegistration::AddRodedAudioSource(object);
    object.AddComponent<AudioLowPass>();
    if (frame % 16 == 0) {
        object.AddComponent<AudioReverb>();
    }
    source.clip = NewClip();
    source.loop = frame % 2 == 0;
    source.Play();
    return source;
}

// The sweep runs from 0 to 0.99. The cutoff goes from 200 to 4160, the furnace's gain moves
// against that of the effects, and the listener is paused for the last 9 frames of each 100.
void Disturb(AudioSource& source, float sweep) {
    source.pitch = 0.5f + sweep;
    source.volume = sweep;
    source.Owner().GetComponent<AudioLowPass>()->settings.cutoff = 200 + 4000 * sweep;
    source.PlayOneShot(NewClip());
    RodedUserSettings::Data().effects = sweep;
    RodedUserSettings::Data().furnace = 1 - sweep;
    RodedUserSettings::Apply();
    AudioListener::SetVolume(sweep);
    AudioListener::SetPaused(sweep > 0.9f);
}

TEST(AudioThread, MixesWhileSettingsChangeAndSourcesAreDestroyed) {
    const Testing::TemporaryFolder data;
    Profile::Current().dataFolder = data.Path();
    // Set before the device opens, and with override priority, so that the environment cannot
    // choose another driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    World world;
    // Declared after the world, so it is destroyed first, before the world whose sources it mixes.
    const AudioDevice device;
    ASSERT_TRUE(device.Running());

    // This source loops and is never among those destroyed, so its filter can go on counting.
    AudioSource& counted = CreateObject("Counted").AddComponent<AudioSource>();
    counted.Owner().AddComponent<BlockCounter>();
    counted.clip = NewClip();
    counted.loop = true;
    counted.Play();

    std::deque<AudioSource*> sources;
    for (int frame = 0; frame < kMostFrames && blocksMixed.load(std::memory_order_relaxed) < kBlocksToMix; ++frame) {
        Audio::BeginFrame(0.002);
        sources.push_back(&NewSource(frame));
        // The middle source is neither the newest nor the next to be destroyed.
        Disturb(*sources[sources.size() / 2], static_cast<float>(frame % 100) / 100);
        if (sources.size() > kLivingSources) {
            DestroyOwner(sources.front());
            sources.pop_front();
        }
        world.FinishDestruction();
        Audio::EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(blocksMixed, kBlocksToMix);
    // The device is still open here, so clearing the world is tried against the mixing as well.
    world.Clear();
    Audio::Reset();
}

}  // namespace
}  // namespace Quorvane

/*
 * Plays known sounds through the mixer and compares the recorded samples with values worked out by
 * hand. The helpers make clips with predictable output: a sine of known height or a constant.
 * MixerTest keeps a harness and a recorder together for the mixing tests. The clock and device
 * tests build their own, because there it matters whether and when an output exists. The last test
 * sends damaged files through the resource loader.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/device.h"
#include "engine/audio/filters.h"
#include "engine/audio/listener.h"
#include "engine/audio/recorder.h"
#include "engine/audio/source.h"
#include "engine/core/io/resources.h"
#include "engine/core/time.h"
#include "harness/engine_harness.h"
#include "support/samples.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr float kAmplitude = 0.25f;

std::shared_ptr<AudioClip> Tone(double hertz, double seconds, int rate = kMixRate) {
    return std::make_shared<AudioClip>("Tone", SineWave(hertz, seconds, rate, kAmplitude), rate);
}

// With a constant clip the last sample heard is simply the clip's value times the gains, whatever
// the phase. It lasts one second.
std::shared_ptr<AudioClip> Steady(float value) {
    return std::make_shared<AudioClip>("Steady", std::vector<float>(kMixRate, value), kMixRate);
}

AudioSource& NewSource(std::shared_ptr<AudioClip> clip) {
    AudioSource& source = CreateObject("Source").AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
}

class MixerTest : public testing::Test {
protected:
    // The tests count on each call giving only the stretch it has just run, so a call whose result
    // is dropped serves to skip sound.
    std::vector<float> Hear(double seconds) {
        harness.Run(seconds);
        return recorder.Take();
    }

    std::vector<float> HearLeft(double seconds) { return Side(Hear(seconds), 0); }

    EngineHarness harness;
    AudioRecorder recorder;
};

TEST_F(MixerTest, ResamplesAndLoopsWithoutDistortionOrSeam) {
    // The clip holds exactly 40 periods of 400 Hz, so a correct loop has no seam. Pitch 1.5 raises
    // it to 600 Hz, and half a second of listening passes through 0.75 s of clip, or seven and a
    // half rounds.
    AudioSource& source = NewSource(Tone(400, 0.1, 22050));
    source.loop = true;
    source.pitch = 1.5f;
    source.volume = 0.5f;
    source.Play();
    const std::vector<float> heard = HearLeft(0.5);
    EXPECT_THAT(heard, testing::Pointwise(testing::FloatNear(1e-4f), SineWave(600, 0.5, kMixRate, kAmplitude / 2)));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(MixerTest, OneShotsOverlapAndFollowTheirSource) {
    AudioSource& source = NewSource(nullptr);
    source.volume = 0.5f;
    source.PlayOneShot(Steady(0.2f));
    source.PlayOneShot(Steady(0.4f), 0.5f);
    source.PlayOneShot(nullptr);
    // Volumes multiply and voices add: 0.2 * 0.5 + 0.4 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(HearLeft(0.5).back(), 0.2f);

    source.pitch = 2;
    source.volume = 1;
    // Changes on the source reach shots already under way. At pitch 2 this stretch brings the
    // one-second clips from 0.5 s to 0.9 s, so the next 0.1 s runs past their end.
    EXPECT_FLOAT_EQ(HearLeft(0.2).back(), 0.4f);
    EXPECT_EQ(HearLeft(0.1).back(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerTest, SeeksAndKeepsTheSidesOfAStereoClipApart) {
    std::vector<float> stereo(std::size_t{2} * kMixRate);
    // Left and right samples alternate, so half of the vector is half a second. Only the right
    // side sounds, from 0.5 s on.
    for (std::size_t i = stereo.size() / 2; i < stereo.size(); i += 2) {
        stereo[i + 1] = 0.5f;
    }
    AudioSource& source = NewSource(std::make_shared<AudioClip>("Late", stereo, kMixRate, 2));
    source.Play(0.6f);
    const std::vector<float> heard = Hear(0.1);
    EXPECT_EQ(Peak(Side(heard, 0)), 0);
    EXPECT_FLOAT_EQ(heard.back(), 0.5f);
    EXPECT_NEAR(source.Position(), 0.7f, 1e-4f);

    source.Play(5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixerTest, NothingThatInterruptsASoundClicks) {
    const std::vector<void (*)(AudioSource&)> interruptions{
        [](AudioSource& source) { source.Stop(); },
        [](AudioSource& source) { source.volume = 0; },
        [](AudioSource& source) { source.volume = std::nanf(""); },
        [](AudioSource& source) { source.Owner().SetActive(false); },
        [](AudioSource& source) { DestroyOwner(&source); },
        [](AudioSource&) { AudioListener::SetPaused(true); },
        [](AudioSource&) { AudioListener::SetVolume(0); },
    };
    for (const auto interrupt : interruptions) {
        // The listener's pause is shared by all sources, so without a reset the paused case would
        // silence the one after it.
        Audio::Reset();
        AudioSource& source = NewSource(Steady(0.8f));
        source.Play();
        // The last sample before the interruption goes in front, so that the jump at that very
        // moment is measured too.
        std::vector<float> heard{HearLeft(0.05).back()};
        interrupt(source);
        std::ranges::copy(HearLeft(0.05), std::back_inserter(heard));
        EXPECT_FLOAT_EQ(heard.front(), 0.8f);
        EXPECT_EQ(heard.back(), 0);
        // Falling from 0.8 to 0 in steps below 0.01 takes more than 80 samples, so a sudden cut
        // fails here.
        EXPECT_LT(LargestStep(heard), 0.01f);
    }
}

TEST_F(MixerTest, PlacesASourceByDistanceDirectionAndBlend) {
    struct Case {
        RollOff rollOff;
        float blend;
        Vector3 position;
        float pan;
        StereoGain expected;
    };
    // The listener faces +x, so its right ear is towards -z.
    SceneObject& ears = CreateObject("Ears");
    ears.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    ears.AddComponent<AudioListener>();
    // The distances below are 2 for near and 10 for far. Logarithmic gain is 2 / 4 = 0.5 at 4 and
    // stays at 2 / 10 = 0.2 beyond 10. Linear gain at 8 is (10 - 8) / (10 - 2) = 0.25. A blend of
    // 0.4 leaves 0.6 of the sound untouched by distance, and the custom curve is read at 5 / 10.
    // In the last two rows the squares of both gains add up to about 2, as they do for {1, 1}.
    for (const Case& test : std::vector<Case>{
             {RollOff::Logarithmic, 1, {}, 0, {1, 1}},
             {RollOff::Logarithmic, 1, {4, 0, 0}, 0, {0.5f, 0.5f}},
             {RollOff::Logarithmic, 1, {99, 0, 0}, 0, {0.2f, 0.2f}},
             {RollOff::Linear, 1, {8, 0, 0}, 0, {0.25f, 0.25f}},
             {RollOff::Linear, 0.4f, {99, 0, 0}, 0, {0.6f, 0.6f}},
             {RollOff::Custom, 1, {5, 0, 0}, 0, {0.1f, 0.1f}},
             {RollOff::Linear, 1, {0, 0, -2}, 0, {0.387f, 1.36f}},
             {RollOff::Linear, 0, {0, 0, -2}, -1, {1.414f, 0}},
         }) {
        AudioSource& source = NewSource(Steady(0.5f));
        source.GetTransform().SetPosition(test.position);
        source.Spatialize(test.blend, 2, 10);
        source.rollOff = test.rollOff;
        source.rollOffCurve.keys = {{0, 1}, {0.5f, 0.1f}, {1, 0}};
        source.pan = test.pan;
        source.Play();
        const std::vector<float> heard = Hear(0.05);
        EXPECT_NEAR(Side(heard, 0).back() * 2, test.expected.left, 0.002f);
        EXPECT_NEAR(Side(heard, 1).back() * 2, test.expected.right, 0.002f);
        source.Stop();
    }
}

TEST_F(MixerTest, TheLowPassPassesResonatesAndCuts) {
    // At the cutoff the gain equals the resonance, and two octaves above it the sound is down to
    // about a sixteenth.
    for (const auto& [hertz, gain] : {std::pair{50.0, 1.0}, {1000.0, 2.0}, {4000.0, 0.063}}) {
        AudioSource& source = NewSource(Tone(hertz, 1));
        source.Owner().AddComponent<AudioLowPass>().settings = {.cutoff = 1000, .resonance = 2};
        source.Play();
        Hear(0.1);
        EXPECT_NEAR(Peak(Hear(0.1)) / kAmplitude, gain, gain * 0.03) << hertz;
        source.Stop();
    }
}

TEST_F(MixerTest, AnEchoOutlastsItsSoundAndDecaysAtItsRateUntilDisabled) {
    AudioSource& source = NewSource(std::make_shared<AudioClip>("Click", std::vector<float>{0, 0.9f, 0}, kMixRate));
    AudioReverb& reverb = source.Owner().AddComponent<AudioReverb>();
    // Levels are in hundredths of a decibel, so -10000 puts the early reflections 100 dB down and
    // leaves the late tail to be measured.
    reverb.settings = {.room = 0, .decayTime = 2, .highDecayRatio = 1, .reflectionsLevel = -10000};
    source.Play();
    const std::vector<float> first = HearLeft(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(first[1], 0.9f);

    // At 0 mB the tail carries about as much energy as the sound.
    const auto tail = std::span(first).subspan(3);
    EXPECT_NEAR(20 * std::log10(Level(tail) * std::sqrt(tail.size()) / 0.9), 0, 3);
    const double earlier = Level(Hear(0.5));
    // The decay time is what a fall of 60 dB takes, so 2 s means 15 dB between one half second and
    // the next.
    EXPECT_NEAR(20 * std::log10(Level(Hear(0.5)) / earlier), -15, 1.5);

    reverb.SetEnabled(false);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

TEST_F(MixerTest, TooManyVoicesSilenceTheLeastImportantAndNeverClip) {
    AudioSource& least = NewSource(Steady(-0.5f));
    least.priority = 200;
    least.Play();
    AudioSource& crowd = NewSource(nullptr);
    // These shots take every voice. Were the source with priority 200 still mixed in, its -0.5
    // would bring the sum of 0.5 down to 0.
    for (int i = 0; i < Audio::kMostVoices; ++i) {
        crowd.PlayOneShot(Steady(1.0f / 128));
    }
    EXPECT_FLOAT_EQ(HearLeft(0.1).back(), 0.5f);

    crowd.Stop();
    EXPECT_FLOAT_EQ(HearLeft(0.1).back(), -0.5f);
    EXPECT_EQ(recorder.GetMixer().LimitedSamples(), 0u);
    // The sum is -0.5 - 3 = -3.5, so every sample on both channels is limited to full scale and
    // counted.
    least.PlayOneShot(Steady(-1), 3);
    EXPECT_FLOAT_EQ(Peak(Hear(0.1)), 1);
    EXPECT_EQ(recorder.GetMixer().LimitedSamples(), std::uint64_t{kMixRate / 10 * kMixChannels});
}

TEST(AudioClock, SourcesRunTheirCourseInRealTimeWithOrWithoutAnOutput) {
    for (const bool recorded : {false, true}) {
        EngineHarness harness;
        const auto recorder = recorded ? std::make_unique<AudioRecorder>() : nullptr;
        Time::SetScale(0);
        AudioSource& source = NewSource(Tone(440, 0.99));
        source.pitch = 2;
        source.Play();
        // A step is 1/60 s, and pitch 2 makes the 0.99 s clip last 0.495 s. Fifteen steps reach
        // 0.5 in the clip, the 100 paused ones add nothing, 29 reach 0.967 and the 30th passes the
        // end.
        harness.Step(15);
        AudioListener::SetPaused(true);
        harness.Step(100);
        EXPECT_NEAR(source.Position(), 0.5f, 1e-4f);
        AudioListener::SetPaused(false);
        harness.Step(14);
        EXPECT_TRUE(source.IsPlaying());
        harness.Step();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(AudioClock, AnOutputThatAppearsLateJoinsASoundWhereItIs) {
    EngineHarness harness;
    NewSource(Steady(0.5f)).Play();
    // This leaves 0.2 s of the sound, so the recorder hears it at 0.1 s and no longer at 0.25 s.
    harness.Run(0.8);
    AudioRecorder recorder;
    harness.Run(0.3);
    const std::vector<float> heard = Side(recorder.Take(), 0);
    EXPECT_FLOAT_EQ(heard[kMixRate / 10], 0.5f);
    EXPECT_EQ(heard[kMixRate / 4], 0);
}

TEST(AudioDevice, WithoutADriverTheGameRunsSilently) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none such", SDL_HINT_OVERRIDE);
    EngineHarness harness;
    const AudioDevice device;
    AudioSource& source = NewSource(Tone(440, 0.1));
    source.Play();
    harness.Run(0.2);
    EXPECT_FALSE(device.Running());
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioDevice, ADeviceThatWasLostIsOpenedAgain) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // SDL keeps number 1 for its older single-device calls, so the first device opened the newer
    // way gets 2.
    constexpr SDL_AudioDeviceID kFirstDevice = 2;
    EngineHarness harness;
    const AudioDevice device;
    ASSERT_EQ(SDL_GetAudioDeviceStatus(kFirstDevice), SDL_AUDIO_PLAYING);
    // Pausing makes the status differ from playing, so the last check cannot pass unless something
    // acted on the removal event.
    SDL_PauseAudioDevice(kFirstDevice, 1);
    SDL_Event removal{.type = SDL_AUDIODEVICEREMOVED};
    SDL_PushEvent(&removal);
    harness.Step();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(kFirstDevice), SDL_AUDIO_PLAYING);
}

TEST(AudioClip, ABadFileIsLoggedWithItsPathAndLeftOut) {
    const TemporaryFolder assets;
    {
        const EngineHarness shipped;
        const std::string whole = Resources::ReadFile("Zerur/Audio/FireLoop.ogg").value();
        assets.Write("Whole.ogg", whole);
        assets.Write("Empty.ogg", "");
        // Torn ends inside a page. Short is cut where the last page begins, so the pages that
        // remain are whole but the end is missing. Headless lacks its opening bytes.
        assets.Write("Torn.ogg", whole.substr(0, whole.size() - 20));
        assets.Write("Short.ogg", whole.substr(0, whole.rfind("OggS")));
        assets.Write("Headless.ogg", whole.substr(100));
    }
    const EngineHarness harness({.assetFolder = assets.Path()});
    EXPECT_NE(Resources::Load<AudioClip>("Whole"), nullptr);
    for (const std::string name : {"Empty", "Torn", "Short", "Headless"}) {
        ASSERT_EQ(Resources::Load<AudioClip>(name), nullptr) << name;
        EXPECT_THAT(harness.Problems().back(), testing::HasSubstr(name + ".ogg"));
    }
}

}  // namespace
}  // namespace Engine

#include "sound/audio.h"

#include "bench/figure.h"
#include "engine/audio/listener.h"
#include "engine/audio/recorder.h"
#include "engine/core/io/resources.h"
#include "engine/scene/scene_object.h"
#include "model/settings/user_settings.h"
#include "sound/audio_gain.h"
#include "sound/murmur_phrase.h"

namespace Tools {
namespace {

using namespace Quorvane;

// Every source of the game at once. Only the dragon's speech, roar and growl have a reverb.
constexpr int kVoices = 43;
constexpr int kReverbs = 3;

void AddFilteredVoice(std::shared_ptr<AudioClip> clip, int index) {
    SceneObject& object = CreateObject("Voice");
    object.AddComponent<AudioLowPass>();
    if (index < kReverbs) {
        object.AddComponent<AudioReverb>().settings = kCaveReverb;
    }
    AudioSource& source = RodedAudioRegistration::AddRodedAudioSource(object);
    source.clip = std::move(clip);
    source.loop = true;
    source.pitch = 0.8f + 0.01f * static_cast<float>(index);
    source.spatialBlend = 0.5f;
    source.Play();
}

// The time it takes to mix one second, in seconds.
const Figure kMixerShare("mixer_core_share", [](Stage& stage) {
    Testing::GameHarness& game = stage.Start();
    RodedUserSettings::Data().effects = 0.5f;
    RodedUserSettings::Apply();
    CreateObject("Ears").AddComponent<AudioListener>();
    const std::array clips{OrnakRodedAudio::MakeImpact(0), OrnakRodedAudio::Tone(),
                           Resources::Load<AudioClip>("Zerur/Audio/FireLoop")};
    for (int i = 0; i < kVoices; ++i) {
        AddFilteredVoice(clips[i % clips.size()], i);
    }
    AudioRecorder recorder;
    const double milliseconds = MedianMilliseconds(9, [&] {
        game.Run(1);
        recorder.Take();
    });
    return milliseconds / 1000;
});

// A long line of the opening, which is computed in the frame in which it begins.
const Figure kDragonLine("dragon_line_ms", [](Stage&) {
    return MedianMilliseconds(5, [] { MakeMurmurPhrase("Bring me swords, smith.", 5, RodedDragonMurmur::Mood::Low); });
});

}  // namespace
}  // namespace Tools

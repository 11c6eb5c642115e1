/*
 * Gives the dragon two voices: speech on the owner itself, and a roar on an object made under it.
 * Initialize builds both with their own low-pass and reverb but keeps handles to the speech
 * filters alone, so Speak retunes those for each mood while the roar keeps the settings it was
 * made with. Speak needs Initialize first; it stops both sources, then plays a clip built from the
 * text and, for a roar, a one-shot beside it.
 */
#include "sound/dragon_murmur.h"

#include "engine/core/strings/utf8.h"
#include "engine/scene/scene_object.h"
#include "sound/audio_gain.h"
#include "sound/murmur_phrase.h"

namespace Quorvane {
namespace {

using Mood = RodedDragonMurmur::Mood;

constexpr float kHeadHeight = 1.8f;
constexpr float kMinDistance = 5;
constexpr float kMaxDistance = 18;
constexpr float kSpeechBlend = 0.28f;
constexpr float kSpeechVolume = 0.88f;
constexpr float kRoarBlend = 0.2f;
constexpr float kGrowlPitch = 0.68f;
constexpr float kGrowlVolume = 0.85f;
constexpr float kThroatResonance = 1.35f;

LowPassSettings ThroatFor(Mood mood) {
    const float cutoff = mood == Mood::Roar ? 3100 : (mood == Mood::Threat ? 1650 : 1900);
    return {cutoff, kThroatResonance};
}

ReverbSettings CavernFor(Mood mood) {
    return {.dryLevel = -100,
            .room = -750,
            .roomHigh = -1700,
            .roomLow = 150,
            .decayTime = mood == Mood::Roar ? 2.8f : 2.25f,
            .highDecayRatio = 0.48f,
            .reflectionsLevel = -1150,
            .reflectionsDelay = 0.055f,
            .reverbLevel = mood == Mood::Roar ? -250.0f : -550.0f,
            .reverbDelay = 0.085f,
            .diffusion = 91,
            .density = 100};
}

AudioSource& MakeVoice(SceneObject& owner, float spatialBlend, Mood mood) {
    AudioSource& source = RodedAudioRegistration::AddRodedAudioSource(owner);
    source.Spatialize(spatialBlend, kMinDistance, kMaxDistance);
    owner.AddComponent<AudioLowPass>().settings = ThroatFor(mood);
    owner.AddComponent<AudioReverb>().settings = CavernFor(mood);
    return source;
}

// Decoding first lets the ellipsis, three bytes in UTF-8, match as one character. "..." and the
// empty text say nothing, while "... no" does speak. This also keeps empty text away from
// MakeMurmurPhrase.
bool SaysNothing(std::string_view text) {
    return Utf8::IsBlank(text) || Utf8::Decode(text).find_first_not_of(U"…. \n") == std::u32string::npos;
}

}  // namespace

void RodedDragonMurmur::Initialize(const Transform& origin) {
    GetTransform().SetPosition(origin.Position() + kUp * kHeadHeight);
    speech = &MakeVoice(Owner(), kSpeechBlend, Mood::Low);
    speech->volume = kSpeechVolume;
    throat = Owner().GetComponent<AudioLowPass>();
    cavern = Owner().GetComponent<AudioReverb>();
    roar = &MakeVoice(CreateObject("Opening / dragon roar", &GetTransform()), kRoarBlend, Mood::Roar);
    roar->pitch = kGrowlPitch;
}

void RodedDragonMurmur::Speak(std::string_view text, float duration, Mood mood,
                              std::shared_ptr<const AudioClip> growl) {
    // A soft stop leaves the reverb on. Coming before the test for silence, it lets a line of dots
    // end the one before.
    Stop(false);
    if (SaysNothing(text)) {
        return;
    }
    // A hard stop may have switched the reverb off.
    cavern->SetEnabled(true);
    cavern->settings = CavernFor(mood);
    throat->settings = ThroatFor(mood);
    speech->clip = MakeMurmurPhrase(text, duration, mood);
    speech->Play();
    if (mood == Mood::Roar) {
        roar->PlayOneShot(std::move(growl), kGrowlVolume);
    }
}

void RodedDragonMurmur::Stop(bool hard) {
    // OnDestroy comes here too, perhaps before Initialize has filled the handles.
    if (speech) {
        speech->Stop();
        speech->clip = nullptr;
    }
    if (roar) {
        roar->Stop();
    }
    if (hard && cavern) {
        cavern->SetEnabled(false);
    }
}

}  // namespace Quorvane

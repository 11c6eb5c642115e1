#include "engine/audio/playback.h"

#include "engine/audio/filters.h"
#include "engine/audio/listener.h"
#include "engine/audio/placement.h"
#include "engine/audio/source.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kHighestPitch = 4;

// The mixer runs a little behind the frame clock, and more after a long frame. One that lags further has stalled.
constexpr double kLongestMixerLag = 3;

// An echo is kept for this many decay times, by when it has fallen by 90 dB.
constexpr float kEchoDecayTimes = 1.5f;

// A single NaN would stay in a filter's memory and silence its source for good.
float OrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

template <class Filter>
const Filter* EnabledFilter(const AudioSource& source) {
    const Filter* filter = source.Owner().GetComponent<Filter>();
    return filter && filter->Enabled() ? filter : nullptr;
}

// A filter's memory is made when it is first needed and dropped when it is switched off, so it comes back empty.
template <class Filter, class Memory, class Settings>
void Match(const Filter* filter, std::shared_ptr<Memory>& memory, Settings& settings) {
    if (!filter) {
        memory.reset();
        return;
    }
    settings = filter->settings;
    if (!memory) {
        memory = std::make_shared<Memory>();
    }
}

}  // namespace

void Playback::Play(std::shared_ptr<const AudioClip> clip, float startSeconds) {
    for (Sound& sound : sounds) {
        sound.controls.stopped = sound.controls.stopped || !sound.oneShot;
    }
    Add(std::move(clip), std::max(0.0f, OrZero(startSeconds)), 1, false);
}

void Playback::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    Add(std::move(clip), 0, std::max(0.0f, volume), true);
}

void Playback::Add(std::shared_ptr<const AudioClip> clip, double start, float volume, bool oneShot) {
    const double length = clip ? static_cast<double>(clip->Frames()) / clip->Rate() : 0;
    if (start < length) {
        sounds.push_back({.voice = std::make_shared<Voice>(std::move(clip)),
                          .controls = {.start = start},
                          .length = length,
                          .position = start,
                          .volume = volume,
                          .oneShot = oneShot});
    }
}

void Playback::Stop() {
    for (Sound& sound : sounds) {
        sound.controls.stopped = true;
    }
}

bool Playback::IsPlaying() const {
    return !std::ranges::all_of(sounds, &Sound::Over);
}

float Playback::Position() const {
    const auto found = std::ranges::find_if(sounds, [](const Sound& sound) { return !sound.oneShot && !sound.Over(); });
    return found == sounds.end() ? 0 : static_cast<float>(found->position);
}

int Playback::Priority() const {
    return source ? source->priority : 0;
}

void Playback::Advance(double seconds, bool mixed) {
    for (Sound& sound : sounds) {
        FollowSource(sound);
        if (sound.Over()) {
            sound.overFor += seconds;
        } else if (!sound.controls.held) {
            sound.position += seconds * sound.controls.pitch;
            sound.position = sound.controls.loop ? std::fmod(sound.position, sound.length) : sound.position;
        }
        // A device that appears later joins the sound where it has got to.
        sound.controls.start = mixed ? sound.controls.start : sound.position;
    }
    std::erase_if(sounds, [&](const Sound& sound) {
        return sound.Over() && (!mixed || sound.voice->Finished() || sound.overFor > kLongestMixerLag);
    });
    ReleaseFilters(seconds, mixed);
}

void Playback::ReleaseFilters(double seconds, bool mixed) {
    quietFor = sounds.empty() ? quietFor + seconds : 0;
    const bool abandoned = sounds.empty() && !(source && source->ActiveAndEnabled());
    if (!mixed || abandoned || quietFor > strip.reverbSettings.decayTime * kEchoDecayTimes) {
        strip.reverb.reset();
    }
    // The next sound must not begin with what the last one left in the filter.
    if (Silent()) {
        strip.lowPass.reset();
    }
}

// A sound that has been stopped fades out as it was, whatever its source has gone on to do.
void Playback::FollowSource(Sound& sound) const {
    if (source && !sound.controls.stopped) {
        sound.controls.pitch = Clamp(OrZero(source->pitch), 0, kHighestPitch);
        sound.controls.loop = source->loop && !sound.oneShot && !sound.Over();
        sound.controls.held = AudioListener::Paused() && !source->ignoresPause;
    }
}

void Playback::FindFilters() {
    const auto* sampleFilter = EnabledFilter<AudioSampleFilter>(*source);
    strip.sampleFilter = sampleFilter ? sampleFilter->Filter() : nullptr;
    Match(EnabledFilter<AudioLowPass>(*source), strip.lowPass, strip.lowPassSettings);
    Match(EnabledFilter<AudioReverb>(*source), strip.reverb, strip.reverbSettings);
}

void Playback::AddTo(MixPlan& plan, int& freeVoices) {
    StereoGain gain;
    if (source) {
        FindFilters();
        gain = GainAtListener(*source);
    }
    for (Sound& sound : sounds) {
        FollowSource(sound);
        const bool heard = !sound.controls.stopped && !sound.controls.held && freeVoices > 0;
        freeVoices -= heard ? 1 : 0;
        const StereoGain scaled = gain * (heard ? sound.volume : 0);
        sound.controls.gain = {OrZero(scaled.left), OrZero(scaled.right)};
        plan.voices.push_back({sound.voice, sound.controls});
    }
    strip.voiceCount = sounds.size();
    plan.strips.push_back(strip);
}

}  // namespace Engine

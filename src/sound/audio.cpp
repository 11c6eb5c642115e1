/*
 * Plays the workshop's sounds on voices made beforehand. Cues take their gain, blend and voice
 * from kCues, while a blow goes through PlayOutcome, which clears the last blow's tally and
 * answer, then sounds the impact and the new answer. Counters kept between calls rotate the impact
 * clips, sword lifts, stamps and busy pool voices, and two real-time gates thin out refusals and
 * stamps. Update applies the ducking to the furnace and sounds footsteps by distance walked. Since
 * PlayOutcome cancels a running tally, Tally has to be called after the blow it belongs to.
 */
#include "sound/audio.h"

#include "engine/core/time.h"
#include "model/rules/strike.h"
#include "sound/cues.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;

struct Duck {
    float seconds;
    float gain;
};

struct Impact {
    float pitch;
    float volume;
};

// In the order of the outcomes.
constexpr std::array<Impact, kOutcomeCount> kImpacts{
    {{0.68f, 0.48f}, {0.98f, 0.68f}, {0.96f, 0.70f}, {1.02f, 0.90f}, {1.10f, 0.68f}}};
constexpr Impact kShatteringHit{0.76f, 0.83f};
constexpr float kHitVolume = 0.92f;
constexpr float kBreakingImpactVolume = 0.3f;
constexpr float kSuccessChimeVolume = 0.35f;
constexpr float kStreakChimeVolume = 0.55f;
constexpr float kProtectionVolume = 0.8f;
constexpr float kRewardPitch = 1.25f;

constexpr Duck kBreakDuck{0.4f, 0.35f};
constexpr Duck kGreatDuck{0.45f, 0.5f};
constexpr float kFeedDuckGain = 0.72f;

constexpr double kDeniedGap = 0.3;
constexpr double kStampGap = 0.14;
constexpr float kSilentFeedSeconds = 0.95f;
constexpr float kShortestHeatScale = 0.1f;

constexpr int kLongestTally = 8;
constexpr float kTallyDelay = 0.10f;
constexpr float kGreatTallyDelay = 0.18f;
constexpr float kFirstTickGap = 0.105f;
constexpr float kLastTickGap = 0.06f;

constexpr float kStride = 0.58f;
constexpr std::array kStepPitches{0.94f, 0.98f, 1.02f};

// A pitch that climbs with a count, but only so far.
float Climb(int steps, float perStep, int mostSteps) {
    // Climb(streak - 1, 0.025, 4) gives 1 for a streak of 1 and stays at 1.10 from a streak of 5
    // on. A negative count is not capped and lowers the pitch below 1.
    return 1 + perStep * static_cast<float>(std::min(steps, mostSteps));
}

// The pitch stays on the voice after the sound, so each one-shot sets it anew, whereas `volume` is
// passed for this sound alone.
void PlayOnce(AudioSource& voice, const std::shared_ptr<AudioClip>& clip, float pitch, float volume = 1) {
    voice.pitch = pitch;
    voice.PlayOneShot(clip, volume);
}

void Restart(AudioSource& voice, std::shared_ptr<AudioClip> clip) {
    voice.Stop();
    voice.clip = std::move(clip);
    voice.Play();
}

// Lets one sound through in each `gap` of real time.
bool PassGate(double& opensAt, double gap) {
    // A refused call leaves `opensAt` alone, so steady calls cannot keep the gate shut. With a gap
    // of 0.3, calls at 10.0, 10.2 and 10.4 pass, fail and pass.
    const bool open = Time::PreciseUnscaledNow() >= opensAt;
    opensAt = open ? Time::PreciseUnscaledNow() + gap : opensAt;
    return open;
}

}  // namespace

void OrnakRodedAudio::PlayCue(Cue cue, Vector3 position) {
    if (cue == Cue::ActionDenied && !PassGate(nextDenied, kDeniedGap)) {
        return;
    }
    const Clip clip = NextClip(cue);
    if (!clip) {
        return;
    }
    const CueSettings& settings = kCues[static_cast<int>(cue)];
    AudioSource& voice = VoiceFor(cue);
    voice.GetTransform().SetPosition(position);
    voice.volume = settings.gain;
    voice.pitch = 1;
    voice.spatialBlend = settings.spatialBlend;
    if (cue == Cue::SwordFeed) {
        DuckAmbience(clip->Seconds(), kFeedDuckGain);
    }
    ++interactionSequence;
    Restart(voice, clip);
    cuePlayed.Raise(cue, voice);
}

OrnakRodedAudio::Clip OrnakRodedAudio::NextClip(Cue cue) {
    const Clip& clip = clips.cues.at(static_cast<std::size_t>(cue));
    const bool alternates = clip && cue == Cue::SwordLift && clips.secondLift;
    // The counter moves on only for a sword lift that has both clips, so lifts go first, second,
    // first, and ResetFeedback starts them at the first again.
    return alternates && liftSequence++ % 2 == 1 ? clips.secondLift : clip;
}

AudioSource& OrnakRodedAudio::VoiceFor(Cue cue) const {
    switch (kCues[static_cast<int>(cue)].voice) {
        case CueVoice::Menu:
            return *voices.menu;
        case CueVoice::Selector:
            return *voices.selector;
        case CueVoice::Placement:
            return *voices.placement;
        case CueVoice::Strain:
            return *voices.strain;
        case CueVoice::Bell:
            return *voices.bell;
        case CueVoice::Feed:
            return *voices.feed;
        case CueVoice::Pool:
            break;
    }
    const auto idle = std::ranges::find_if(voices.pool, [](Source voice) { return !voice->IsPlaying(); });
    // When the whole pool is busy, the count of cues played picks the voice to cut off: after 6
    // cues that is voice 6 % 4 = 2.
    return idle != voices.pool.end() ? **idle : *voices.pool[interactionSequence % voices.pool.size()];
}

void OrnakRodedAudio::PlayStrike(const RodedStrikeResult& result) {
    PlayOutcome(result.outcome, result.streak, result.destroyed);
    // This has to follow PlayOutcome, which stops the strain voice that SwordDamage plays on.
    if (result.outcome == RodedOutcome::Damage && result.gradeAfter < result.gradeBefore) {
        PlayCue(Cue::SwordDamage, anvil->Position());
    }
}

void OrnakRodedAudio::PlayOutcome(RodedOutcome outcome, int streak, bool destroyed) {
    CancelTally();
    counters.lastTallyCount = 0;
    voices.result->Stop();
    voices.strain->Stop();
    voices.result->GetTransform().SetPosition(anvil->Position());

    const Impact& impact = kImpacts.at(static_cast<std::size_t>(outcome));
    // A destroyed sword keeps the outcome's pitch but has a quieter impact, and the break sound
    // takes the place of the outcome's own answer.
    PlayImpact(impact.pitch, destroyed ? kBreakingImpactVolume : impact.volume);
    if (destroyed) {
        ++counters.breakPlayCount;
        PlayOnce(*voices.result, clips.swordBreak, 1);
        DuckAmbience(kBreakDuck.seconds, kBreakDuck.gain);
    } else {
        AnswerOutcome(outcome, streak);
    }
}

// Destruction gets here only when the sword was not destroyed, and so sounds as protection.
// Outcomes not named here have only their impact.
void OrnakRodedAudio::AnswerOutcome(RodedOutcome outcome, int streak) {
    if (outcome == RodedOutcome::GreatSuccess) {
        ++counters.greatPlayCount;
        PlayOnce(*voices.result, clips.greatChime, Climb(streak - 1, 0.025f, 4));
        DuckAmbience(kGreatDuck.seconds, kGreatDuck.gain);
    } else if (outcome == RodedOutcome::Success) {
        PlayOnce(*voices.reward, clips.reward, Climb(streak - 1, 0.06f, 5), kSuccessChimeVolume);
    } else if (outcome == RodedOutcome::Destruction) {
        ++counters.protectionPlayCount;
        PlayOnce(*voices.result, clips.protection, 1, kProtectionVolume);
    }
}

void OrnakRodedAudio::HitOutcome(RodedOutcome outcome, int streak) {
    PlayOutcome(outcome, streak, outcome == RodedOutcome::Destruction);
}

void OrnakRodedAudio::Hit(int streak, bool shattered) {
    const Impact impact = shattered ? kShatteringHit : Impact{Climb(streak, 0.008f, 7), kHitVolume};
    PlayImpact(impact.pitch, impact.volume);
    if (streak > 2 && !shattered) {
        // Each blow of the streak adds two semitones and every fourth starts over: streaks of 3, 4
        // and 5 give 6, 0 and 2 semitones, or pitches of about 1.41, 1 and 1.12.
        const auto semitones = static_cast<float>(2 * (streak % 4));
        PlayOnce(*voices.reward, clips.reward, std::exp2(semitones / 12), kStreakChimeVolume);
    }
}

void OrnakRodedAudio::PlayImpact(float pitch, float volume) {
    PlayOnce(*voices.impact, clips.impacts[sequence++ % clips.impacts.size()], pitch, volume);
}

void OrnakRodedAudio::Reward() {
    PlayOnce(*voices.reward, clips.reward, kRewardPitch);
}

void OrnakRodedAudio::Clatter(Vector3 position, float force) {
    if (clatter.Play(position, force)) {
        ++counters.dropPlayCount;
    }
}

void OrnakRodedAudio::Heat(float durationScale) {
    if (heatingClip) {
        voices.heating->Stop();
        // A higher pitch plays the clip faster, so the pitch is the inverse of the wanted length:
        // a scale of 2 gives 0.5. The floor of 0.1 holds the pitch to 10 at most and keeps a zero
        // from dividing.
        PlayOnce(*voices.heating, heatingClip, 1 / std::max(kShortestHeatScale, durationScale));
    }
}

void OrnakRodedAudio::ShopOpen(Vector3 position) {
    voices.shop->GetTransform().SetPosition(position);
    Restart(*voices.shop, clips.shopChime);
}

void OrnakRodedAudio::PlayRelicProc(const std::string& name, int /*index*/) {
    const Clip& stamp = clips.stamps[procSequence % clips.stamps.size()];
    // A missing stamp is turned away before the gate and so does not use up the gap. A dropped
    // call leaves `procSequence` as it was, so no stamp loses its turn.
    if (!stamp || !PassGate(procNextTime, kStampGap)) {
        return;
    }
    Restart(*voices.receipts[procSequence++ % voices.receipts.size()], stamp);
    ++counters.lastTallyCount;
    relicSoundPlayed.Raise(name);
}

void OrnakRodedAudio::Tally(std::vector<std::string> effects, bool great) {
    StopRoutine(tally);
    tally = StartRoutine(TickEffects(std::move(effects), great));
}

// The list is taken by value so that the coroutine owns the names across its waits. The gap
// shrinks from 0.105 s after the first tick, through about 0.086 s after the fourth, to 0.06 s
// after the eighth. An empty list only waits.
Routine OrnakRodedAudio::TickEffects(std::vector<std::string> effects, bool great) {
    co_await Wait(great ? kGreatTallyDelay : kTallyDelay);
    for (int i = 0; i < std::min(static_cast<int>(effects.size()), kLongestTally); ++i) {
        const auto step = static_cast<float>(i);
        PlayOnce(*voices.tally, clips.tick, Climb(i, 0.055f, 6), 0.8f + 0.025f * step);
        ++counters.lastTallyCount;
        relicSoundPlayed.Raise(effects[i]);
        co_await Wait(Lerp(kFirstTickGap, kLastTickGap, step / (kLongestTally - 1)));
    }
}

void OrnakRodedAudio::CancelTally() {
    StopRoutine(tally);
    voices.tally->Stop();
}

void OrnakRodedAudio::ResetFeedback() {
    CancelTally();
    for (const Source voice : {voices.result, voices.receipts[0], voices.receipts[1], voices.feed, voices.bell,
                               voices.selector, voices.strain, voices.placement, voices.shop}) {
        voice->Stop();
    }
    for (const Source voice : voices.pool) {
        voice->Stop();
    }
    // Zero opens the gate at once, so the first stamp after a reset is not dropped for following
    // an older one.
    procNextTime = 0;
    liftSequence = 0;
    ducking.Release();
}

float OrnakRodedAudio::SwordFeedDuration() const {
    const Clip& clip = clips.cues[static_cast<int>(Cue::SwordFeed)];
    return clip ? clip->Seconds() : kSilentFeedSeconds;
}

void OrnakRodedAudio::Update() {
    UpdateAmbience();
    UpdateFootsteps();
}

void OrnakRodedAudio::UpdateAmbience() {
    ducking.Advance();
    if (voices.ambience) {
        voices.ambience->volume = Clamp01(startScreenAmbienceGain * fireplaceVolume * ducking.Gain());
    }
}

void OrnakRodedAudio::UpdateFootsteps() {
    if (player && player->DistanceWalked() > nextStep && !player->Working()) {
        // The next step counts from where the walker is now, not from the last mark, so one long
        // frame gives a single footstep and not a burst.
        nextStep = player->DistanceWalked() + kStride;
        PlayOnce(*voices.steps, clips.footstep, kStepPitches[sequence % kStepPitches.size()]);
    }
}

}  // namespace Quorvane

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/source.h"
#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "sound/cues.h"
#include "sound/ducking.h"
#include "sound/sword_clatter.h"
#include "sound/walker.h"

namespace Quorvane {

enum class RodedOutcome;
struct RodedStrikeResult;

/// The workshop's sound director. It makes all its clips and voices when it is created, and from then on only plays,
/// moves and stops them. A sound whose clip is missing is left out. Positions are in the world.
class OrnakRodedAudio final : public Component {
public:
    /// The interaction sounds, in the order of `kCues`, which says what each one is.
    enum class Cue {
#define QUORVANE_CUE_ENUMERATOR(name, ...) name,
        QUORVANE_CUES(QUORVANE_CUE_ENUMERATOR)
#undef QUORVANE_CUE_ENUMERATOR
    };
    static constexpr int kCueCount = static_cast<int>(kCues.size());

    /// The cue of a name in `QUORVANE_CUES`, or none.
    static constexpr std::optional<Cue> CueNamed(std::string_view name) {
        const std::optional<std::size_t> index = CueIndex(name);
        return index ? std::optional(static_cast<Cue>(*index)) : std::nullopt;
    }

    /// What has been played, for tests and diagnostics.
    struct Counters {
        int dropPlayCount = 0;
        int breakPlayCount = 0;
        int greatPlayCount = 0;
        int protectionPlayCount = 0;

        /// Relic stamps and ticks since the last blow.
        int lastTallyCount = 0;
    };

    /// Without an anvil or a furnace their sounds come from the director's own object.
    Handle<Transform> anvil;
    Handle<Transform> furnace;
    Handle<Walker> player;
    std::shared_ptr<AudioClip> heatingClip;
    std::shared_ptr<AudioClip> fireplaceLoop;
    float fireplaceVolume = 0.55f;
    ENGINE_FIELDS(OrnakRodedAudio, anvil, furnace, player, heatingClip, fireplaceLoop, fireplaceVolume)

    Counters counters;

    Event<Cue, AudioSource&>& CuePlayed() { return cuePlayed; }

    /// Raised with the name of the relic or effect, after each stamp and each tick of a tally.
    Event<const std::string&>& RelicSoundPlayed() { return relicSoundPlayed; }

    /// The menu cues also sound while the listener is paused. Refusals sound at most once in 0.3 s.
    void PlayCue(Cue cue, Vector3 position);
    void Bell(Vector3 position) { PlayCue(Cue::TributeBell, position); }

    /// The whole sound of a resolved blow.
    void PlayStrike(const RodedStrikeResult& result);
    void PlayOutcome(RodedOutcome outcome, int streak, bool destroyed);
    void HitOutcome(RodedOutcome outcome, int streak);

    /// A plain blow and a plain chime, with no outcome behind them.
    void Hit(int streak, bool shattered);
    void Reward();

    /// A sword hits the floor with a `force` of 0 to 1.
    void Clatter(Vector3 position, float force);

    /// Restarts the sound of heating, to last `durationScale` times its own length.
    void Heat(float durationScale);
    void ShopOpen(Vector3 position);

    /// One stamp for a relic that fired. The stamps take turns whatever the index, and one that comes too soon after
    /// the last is dropped.
    void PlayRelicProc(const std::string& name, int index);

    /// Ticks once for each of the first eight effects, in place of any tally that is running.
    void Tally(std::vector<std::string> effects, bool great);
    void CancelTally();

    /// Lowers the furnace's sound to `gain` for some game time. Overlapping ducks keep the deepest until the last ends.
    void DuckAmbience(float seconds, float gain) { ducking.Duck(seconds, gain); }

    /// Silences what answers the player's actions and ends the ducking. Menus, drops and the furnace play on.
    void ResetFeedback();

    /// A further factor on the furnace's sound, for the start screen and the opening.
    float StartScreenAmbienceGain() const { return startScreenAmbienceGain; }
    void SetStartScreenAmbienceGain(float gain) { startScreenAmbienceGain = gain; }

    /// The length of the intake's sound, which times the intake.
    float SwordFeedDuration() const;

    /// The least time between two clatters of one sword.
    float DropCooldown() const { return clatter.Cooldown(); }
    static constexpr int DropVariantCount() { return SwordClatter::kVariants; }

    /// The synthesised clips. The same arguments always give the same samples.
    static std::shared_ptr<AudioClip> MakeImpact(int variant);
    static std::shared_ptr<AudioClip> Tone();
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float decay, float amplitude);
    static std::shared_ptr<AudioClip> ShopArrival();
    static std::shared_ptr<AudioClip> GreatSuccessPhrase();

    void OnCreate() override;
    void Update() override;

private:
    using Clip = std::shared_ptr<AudioClip>;
    using Source = Handle<AudioSource>;

    struct Clips {
        std::array<Clip, 6> impacts;
        std::array<Clip, kCueCount> cues;
        std::array<Clip, 3> stamps;
        Clip reward, footstep, shopChime, greatChime, swordBreak, protection, tick, secondLift;
    };

    struct Voices {
        std::array<Source, 2> receipts;
        std::array<Source, 4> pool;
        Source impact, reward, steps, result, tally, feed, bell, selector, strain, placement, menu, shop, ambience,
            heating;
    };

    void MakeClips();
    void LoadCues();
    void MakeStrikeVoices();
    void MakeCueVoices();
    void MakeFurnaceVoices();
    Source MakeVoice(std::string name, float volume, float spatialBlend);

    Clip NextClip(Cue cue);
    AudioSource& VoiceFor(Cue cue) const;
    void PlayImpact(float pitch, float volume);
    void AnswerOutcome(RodedOutcome outcome, int streak);
    Routine TickEffects(std::vector<std::string> effects, bool great);
    void UpdateAmbience();
    void UpdateFootsteps();

    Clips clips;
    Voices voices;
    SwordClatter clatter;
    Ducking ducking;
    Event<Cue, AudioSource&> cuePlayed;
    Event<const std::string&> relicSoundPlayed;
    RoutineId tally = RoutineId::None;
    float startScreenAmbienceGain = 1;

    unsigned sequence = 0;
    unsigned liftSequence = 0;
    unsigned interactionSequence = 0;
    unsigned procSequence = 0;

    // In real time, which runs on in the menus.
    double nextDenied = 0;
    double procNextTime = 0;

    // In metres walked.
    float nextStep = 0;
};

}  // namespace Quorvane

/*
 * Checks the sound director by what the recorder hears, which voices are playing and what its
 * counters say. Each test builds a Smithy, acts on its director and then lets time pass, with Hear
 * where the samples matter and with the harness's Run where only events or counters do. The user
 * settings are shared by the whole program, so Smithy resets them at both ends of its life.
 */
#include <gmock/gmock.h>

#include "engine/audio/listener.h"
#include "engine/audio/recorder.h"
#include "engine/core/io/resources.h"
#include "engine/core/time.h"
#include "harness/engine_harness.h"
#include "model/rules/strike.h"
#include "model/settings/user_settings.h"
#include "sound/audio.h"
#include "support/samples.h"

namespace Quorvane {
namespace {

using namespace Testing;
using Cue = OrnakRodedAudio::Cue;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct FakeWalker final : Walker {
    float DistanceWalked() const override { return distance; }
    bool Working() const override { return working; }

    float distance = 0;
    bool working = false;
};

// A director with an anvil, a furnace that burns at a steady level, and a player.
struct Smithy {
    // The director is made on an inactive object and activated on the last line, after its fields
    // are filled, so that it does not start without its anvil, furnace, player or fire.
    explicit Smithy(HarnessOptions options = {}) : harness(std::move(options)) {
        RodedUserSettings::Reset();
        director.anvil = &CreateObject("Anvil").GetTransform();
        director.furnace = &CreateObject("Furnace").GetTransform();
        director.player = &player;
        // Every sample of the loop is 0.1, so a recorded sample divided by 0.1 is the furnace's
        // gain at that moment: 0.055 means 0.55. This holds only while nothing else sounds.
        director.fireplaceLoop = std::make_shared<AudioClip>("Fire", std::vector<float>(1000, 0.1f), kMixRate);
        director.Owner().SetActive(true);
    }
    ~Smithy() { RodedUserSettings::Reset(); }

    static SceneObject& Dormant() {
        SceneObject& object = CreateObject("Director");
        object.SetActive(false);
        return object;
    }

    std::vector<float> Hear(double seconds) {
        harness.Run(seconds);
        return recorder.Take();
    }

    // As a share of the fire's full level.
    float AmbienceAfter(double seconds) { return Hear(seconds).back() / 0.1f; }

    // The steady fire would make every peak greater than zero. The tenth of a second heard here is
    // thrown away, so that the end of the fire is not taken for another sound.
    void PutOutTheFire() {
        director.fireplaceVolume = 0;
        Hear(0.1);
    }

    // Must stay the first member: members are built in this order, and those below need the engine
    // to be there. It is also destroyed last.
    EngineHarness harness;
    AudioRecorder recorder;
    FakeWalker& player = CreateObject("Player").AddComponent<FakeWalker>();
    OrnakRodedAudio& director = Dormant().AddComponent<OrnakRodedAudio>();
};

AudioSource& VoiceOn(std::string_view object) {
    return *FindObject(object)->GetComponent<AudioSource>();
}

// The objects whose sources are playing, but for the furnace.
std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    for (const AudioSource* source : FindComponents<AudioSource>()) {
        // The fire is told from the rest by its looping, so any other looping source would be left
        // out too.
        if (source->IsPlaying() && !source->loop) {
            names.push_back(source->Name());
        }
    }
    return names;
}

void SetVolumes(float effects, float furnace) {
    RodedUserSettings::Data().effects = effects;
    RodedUserSettings::Data().furnace = furnace;
    RodedUserSettings::Apply();
}

TEST(SoundDirector, EachVolumeSettingScalesItsOwnSoundsOnce) {
    Smithy smithy;
    SetVolumes(0.5f, 1);
    // Halving the effects leaves the fire at 0.55, and halving the furnace gives 0.55 * 0.5 =
    // 0.275. A setting applied twice would give 0.1375.
    EXPECT_NEAR(smithy.AmbienceAfter(0.1), 0.55f, 1e-5f);
    SetVolumes(1, 0.5f);
    EXPECT_NEAR(smithy.AmbienceAfter(0.1), 0.275f, 1e-5f);

    const auto cuePeak = [&](float effects) {
        // With the furnace at 0 the peak is that of the cue alone.
        SetVolumes(effects, 0);
        smithy.director.PlayCue(Cue::SwordSet, {});
        return Peak(smithy.Hear(1));
    };
    const float full = cuePeak(1);
    EXPECT_FLOAT_EQ(full, 0.46f * Peak(Resources::Load<AudioClip>("Zerur/Audio/SwordSet")->Samples()));
    EXPECT_FLOAT_EQ(cuePeak(0.5f), full / 2);
    EXPECT_THAT(smithy.harness.Problems(), testing::IsEmpty());
}

TEST(SoundDirector, WhilePausedTheMenuSoundsAndTheRestHolds) {
    Smithy smithy;
    smithy.director.Bell({});
    smithy.Hear(0.2);
    AudioListener::SetPaused(true);
    Time::SetScale(0);
    // Takes up whatever still sounds just after the pause, so that the next five seconds can be
    // required to be exactly silent.
    smithy.Hear(0.05);
    EXPECT_EQ(Peak(smithy.Hear(5)), 0);
    smithy.director.PlayCue(Cue::MenuClick, {});
    EXPECT_GT(Peak(smithy.Hear(0.2)), 0.1f);
    EXPECT_EQ(Peak(smithy.Hear(0.2)), 0);

    AudioListener::SetPaused(false);
    // The bell had played 0.2 s before the pause and stands there still, although more than five
    // seconds have been run since.
    EXPECT_NEAR(VoiceOn("Tribute bell voice").Position(), 0.2f, 1e-3f);
    EXPECT_GT(Peak(smithy.Hear(0.1)), 0.1f);
}

TEST(SoundDirector, OverlappingDucksKeepTheDeepestUntilTheLastEnds) {
    Smithy smithy;
    smithy.director.fireplaceVolume = 1;
    // Counted from here, the first duck lasts until 1.6 s, and the second, begun at 0.3 s, until
    // 1.2 s. At 1.55 s the level is still the second one's 0.2, because the first has not ended.
    // At 1.8 s it is on its way back, and at 2 s it is full.
    smithy.director.DuckAmbience(1.6f, 0.38f);
    EXPECT_NEAR(smithy.AmbienceAfter(0.3), 0.38f, 1e-4f);
    smithy.director.DuckAmbience(0.9f, 0.2f);
    EXPECT_NEAR(smithy.AmbienceAfter(1.25), 0.2f, 1e-4f);
    EXPECT_NEAR(smithy.AmbienceAfter(0.25), 0.7f, 0.05f);
    EXPECT_NEAR(smithy.AmbienceAfter(0.2), 1, 1e-4f);

    smithy.director.fireplaceVolume = 0.55f;
    // 0.55 * 2 would be 1.1, and the level expected below is 1, so the gain stops at the full
    // level. That level also shows that the reset dropped a duck that had 16 s to run.
    smithy.director.SetStartScreenAmbienceGain(2);
    smithy.director.DuckAmbience(16, 0.1f);
    smithy.director.ResetFeedback();
    EXPECT_NEAR(smithy.AmbienceAfter(0.1), 1, 1e-4f);
}

// The table pairs cases that differ in one thing. Destruction lowers the fire only when the sword
// is destroyed, and damage adds the strain voice only when the grade falls, here from 5 to 4.
TEST(SoundDirector, EachOutcomeHasItsOwnLayers) {
    struct Case {
        RodedOutcome outcome;
        bool destroyed;
        int gradeAfter;
        std::vector<std::string> voices;
        float ambience;
    };
    Smithy smithy;
    smithy.director.fireplaceVolume = 1;
    for (const Case& test : std::vector<Case>{
             {RodedOutcome::Destruction, true, 5, {"Anvil", "Zerur result audio"}, 0.35f},
             {RodedOutcome::Destruction, false, 5, {"Anvil", "Zerur result audio"}, 1},
             {RodedOutcome::Damage, false, 4, {"Anvil", "Blade strain voice"}, 1},
             {RodedOutcome::Damage, false, 5, {"Anvil"}, 1},
             {RodedOutcome::Hold, false, 5, {"Anvil"}, 1},
             {RodedOutcome::Success, false, 6, {"Anvil", "Director"}, 1},
             {RodedOutcome::GreatSuccess, false, 7, {"Anvil", "Zerur result audio"}, 0.5f},
         }) {
        RodedStrikeResult result;
        result.outcome = test.outcome;
        result.destroyed = test.destroyed;
        result.gradeBefore = 5;
        result.gradeAfter = test.gradeAfter;
        result.streak = 9;
        smithy.director.PlayStrike(result);
        smithy.Hear(0.2);
        EXPECT_THAT(Sounding(), testing::UnorderedElementsAreArray(test.voices));
        EXPECT_FLOAT_EQ(VoiceOn("Furnace ambience volume").volume, test.ambience);
        // Lets the voices end and the fire come back, or they would be counted in the next case.
        smithy.Hear(2);
    }
    // These pitches are what the success and the great success left on their voices, both struck
    // with a streak of 9.
    EXPECT_FLOAT_EQ(VoiceOn("Director").pitch, 1.3f);
    EXPECT_FLOAT_EQ(VoiceOn("Zerur result audio").pitch, 1.1f);
    const OrnakRodedAudio::Counters& counters = smithy.director.counters;
    EXPECT_THAT((std::array{counters.breakPlayCount, counters.protectionPlayCount, counters.greatPlayCount}),
                ElementsAre(1, 1, 1));
}

TEST(SoundDirector, LiftsAlternateAndAFifthCueTakesOverAPoolVoice) {
    Smithy smithy;
    std::vector<std::string> played;
    const Subscription listening = smithy.director.CuePlayed().Subscribe(
        [&](Cue, AudioSource& voice) { played.push_back(voice.clip->Name() + " " + voice.Name().back()); });
    // This first entry is skipped in the comparison below, which looks at the lifts alone.
    smithy.director.PlayCue(Cue::MenuOpen, {});
    for (int i = 0; i < 5; ++i) {
        smithy.director.PlayCue(Cue::SwordLift, {});
    }
    smithy.director.Clatter({}, 1);
    smithy.director.ShopOpen({});
    smithy.director.ResetFeedback();
    EXPECT_THAT(Sounding(), UnorderedElementsAre("Muted menu contact", "Sword drop voice 0"));
    smithy.director.PlayCue(Cue::SwordLift, {});
    // Four lifts fill voices 0 to 3, and the fifth takes over voice 1 rather than the oldest. The
    // next clip in turn would be SwordLift2, but the reset starts the alternation again, so the
    // last lift is SwordLift on voice 0.
    EXPECT_THAT(std::span(played).subspan(1), ElementsAre("SwordLift 0", "SwordLift2 1", "SwordLift 2", "SwordLift2 3",
                                                          "SwordLift 1", "SwordLift 0"));
}

TEST(SoundDirector, RefusalsAndStampsAreRationedInRealTime) {
    Smithy smithy;
    Time::SetScale(0);
    int refusals = 0;
    const Subscription listening = smithy.director.CuePlayed().Subscribe([&](Cue, AudioSource&) { ++refusals; });
    // The calls fall at 0, 0.1, 0.2 and 0.35 s. The time scale is 0, so a limit measured in game
    // time would never let a second refusal through.
    for (const double gap : {0.1, 0.1, 0.15, 0.0}) {
        smithy.director.PlayCue(Cue::ActionDenied, {});
        smithy.director.PlayRelicProc("Coin", 0);
        smithy.harness.Run(gap);
    }
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(smithy.director.counters.lastTallyCount, 3);
}

TEST(SoundDirector, ATallyTicksAtMostEightTimesAndABlowEndsIt) {
    Smithy smithy;
    std::string ticks;
    const Subscription listening =
        smithy.director.RelicSoundPlayed().Subscribe([&](const std::string& name) { ticks += name; });
    // Nine names are given and the ninth, "i", is never heard. Of the next tally "x" sounds, and
    // the blow after 0.25 s comes before "y".
    smithy.director.Tally({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, false);
    smithy.harness.Run(2);
    smithy.director.Tally({"x", "y"}, true);
    smithy.harness.Run(0.25);
    smithy.director.HitOutcome(RodedOutcome::Hold, 1);
    smithy.harness.Run(1);
    EXPECT_EQ(ticks, "abcdefghx");
}

TEST(SoundDirector, FootstepsFollowTheDistanceButNotAtTheAnvil) {
    Smithy smithy;
    smithy.PutOutTheFire();
    const auto stepsAt = [&](float distance) {
        smithy.player.distance = distance;
        return Peak(smithy.Hear(0.25)) > 0;
    };
    // The braces evaluate the calls from left to right, which matters because each one moves the
    // player. The first step sounds at 0.1; 0.5 further on there is none yet, and 0.6 further on
    // there is.
    EXPECT_THAT((std::array{stepsAt(0), stepsAt(0.1f), stepsAt(0.6f), stepsAt(0.7f)}),
                ElementsAre(false, true, false, true));
    smithy.player.working = true;
    // Going from 0.7 to 5 is enough for several steps, so the silence is due to the work.
    EXPECT_FALSE(stepsAt(5));
}

TEST(SoundDirector, ClattersAvoidTheLastTwoClipsAndCutNothingOff) {
    Smithy smithy;
    std::vector<const AudioClip*> picks;
    for (int i = 0; i < 30; ++i) {
        smithy.director.Clatter({}, 0.5f);
        picks.push_back(VoiceOn("Sword drop voice 0").clip.get());
        // The latest clip must occur once among the last three picks, or among as many as there
        // are so far.
        EXPECT_EQ(std::count(picks.end() - std::min(i + 1, 3), picks.end(), picks.back()), 1);
        // Waits out the cooldown, so that each of the 30 clatters is played.
        smithy.harness.Run(smithy.director.DropCooldown() + 0.02);
    }
    for (int i = 0; i < 7; ++i) {
        smithy.director.Clatter({}, 1);
    }
    // The 30 spaced clatters and six of the seven made at once: the seventh is dropped rather than
    // cutting off one that is playing.
    EXPECT_EQ(smithy.director.counters.dropPlayCount, 36);
}

TEST(SoundDirector, MissingClipsOnlySilenceTheirOwnSounds) {
    const TemporaryFolder assets;
    {
        // Needed only to read the shipped clip, and gone before Smithy starts a harness of its own
        // on the folder with that single file.
        const EngineHarness shipped;
        assets.Write("Zerur/Audio/SwordDrop3.ogg", Resources::ReadFile("Zerur/Audio/SwordDrop3.ogg").value());
    }
    Smithy smithy({.assetFolder = assets.Path()});
    EXPECT_THAT(smithy.harness.Problems(), testing::Contains("Missing interaction sound: TributeBell"));
    smithy.director.Bell({});
    smithy.director.Heat(0.65f);
    smithy.director.PlayRelicProc("Coin", 0);
    smithy.director.HitOutcome(RodedOutcome::Destruction, 1);
    EXPECT_THAT(Sounding(), ElementsAre("Anvil"));
    EXPECT_FLOAT_EQ(smithy.director.SwordFeedDuration(), 0.95f);

    // The only drop clip is always one of the last two, and must play all the same.
    for (int i = 0; i < 3; ++i) {
        smithy.director.Clatter({}, 1);
    }
    EXPECT_EQ(smithy.director.counters.dropPlayCount, 3);
}

}  // namespace
}  // namespace Quorvane

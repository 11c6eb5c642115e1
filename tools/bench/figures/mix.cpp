// The mix as the player hears it: how each sound stands against the fire, and whether any moment drives the limiter.
// With MIX_WAV_FOLDER set in the environment, every moment is also written there as a WAV file, to be listened to.

#include <cstdlib>
#include <fstream>
#include <optional>

#include "bench/figure.h"
#include "dragon/opening/opening_tutorial.h"
#include "engine/audio/recorder.h"
#include "engine/core/io/resources.h"
#include "engine/scene/scene_object.h"
#include "harness/dragon_probe.h"
#include "model/rules/strike.h"
#include "model/settings/user_settings.h"
#include "room/room.h"
#include "sound/audio.h"
#include "sound/cues.h"
#include "sound/dragon_murmur.h"
#include "support/samples.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"
#include "workshop/item_slot.h"

namespace Tools {
namespace {

using namespace Quorvane;
using Cue = OrnakRodedAudio::Cue;
using Testing::Decibels;
using Testing::Level;
using Testing::Player;

constexpr double kWindowSeconds = 0.01;

// Long enough for the longest of the director's sounds, the bell, and the reverb behind it.
constexpr double kLongestSound = 4;

constexpr float kDropForce = 0.5f;
constexpr int kLongestOpeningFrames = 60 * 60;

constexpr std::array<std::string_view, kOutcomeCount> kOutcomeNames{"Destruction", "Damage", "Hold", "Success",
                                                                    "GreatSuccess"};

Vector3 Floor(Vector3 above) {
    return {above.x, 0, above.z};
}

void WriteWav(const std::string& name, std::span<const float> stereo) {
    const char* folder = std::getenv("MIX_WAV_FOLDER");
    if (!folder) {
        return;
    }
    std::ofstream file(fmt::format("{}/{}.wav", folder, name), std::ios::binary);
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * sizeof(float));
    // Samples in floating point take the longer format chunk, and a chunk that counts the frames.
    file.write("RIFF", 4);
    put(std::uint32_t{50} + bytes);
    file.write("WAVEfmt ", 8);
    put(std::uint32_t{18});
    put(std::uint16_t{3});
    put(static_cast<std::uint16_t>(kMixChannels));
    put(static_cast<std::uint32_t>(kMixRate));
    put(static_cast<std::uint32_t>(kMixRate * kMixChannels * sizeof(float)));
    put(static_cast<std::uint16_t>(kMixChannels * sizeof(float)));
    put(std::uint16_t{32});
    put(std::uint16_t{0});
    file.write("fact", 4);
    put(std::uint32_t{4});
    put(static_cast<std::uint32_t>(stereo.size() / kMixChannels));
    file.write("data", 4);
    put(bytes);
    file.write(reinterpret_cast<const char*>(stereo.data()), bytes);
}

// A sound lasts until its level, over short windows, last comes within the audible range of its loudest.
double SoundingLevel(std::span<const float> stereo) {
    return Testing::SoundingLevel(stereo, static_cast<std::size_t>(kWindowSeconds * kMixRate) * kMixChannels);
}

void SetVolumes(float effects, float furnace) {
    RodedUserSettings::Data().effects = effects;
    RodedUserSettings::Data().furnace = furnace;
    RodedUserSettings::Apply();
}

struct Heard {
    std::string name;
    double decibels = 0;
};

// One sound of the workshop, and how it is brought about where it usually sounds.
struct Sound {
    std::string name;
    std::function<void(OrnakRodedAudio&, OrnakRodedRoom&)> play;

    /// A layer of a blow is heard without the anvil's ring.
    bool withoutImpact = false;
};

Vector3 StationPosition(Player::Station kind) {
    for (const OrnakRodedInteractable* station : FindComponents<OrnakRodedInteractable>()) {
        if (station->kind == kind) {
            return station->GetTransform().Position();
        }
    }
    return {};
}

// Where the room plays a cue from; none for one that nothing plays.
std::optional<Vector3> PositionOf(CuePlace place, const OrnakRodedRoom& room) {
    switch (place) {
        case CuePlace::Anvil:
            return room.anvilSocket->Position();
        case CuePlace::Shop:
            return room.shopSlots.front()->GetTransform().Position();
        case CuePlace::Desk:
            return room.deskSlots.front()->GetTransform().Position();
        case CuePlace::Reroll:
            return StationPosition(Player::Station::Reroll);
        case CuePlace::Bell:
            return room.bellButton->Position();
        case CuePlace::Intake:
            return room.intakePoint->Position();
        case CuePlace::Supply:
            return room.issuePoint->Position();
        case CuePlace::View:
            return room.view->GetTransform().Position();
        case CuePlace::Nowhere:
            break;
    }
    return std::nullopt;
}

// Silences one voice for as long as this lives, so that one layer of a blow is heard alone.
class Muted {
public:
    explicit Muted(AudioSource* voice) : voice(voice), volume(voice ? voice->volume : 0) {
        if (voice) {
            voice->volume = 0;
        }
    }
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;
    ~Muted() {
        if (voice) {
            voice->volume = volume;
        }
    }

private:
    AudioSource* voice;
    float volume;
};

AudioSource* VoiceOf(const Transform& transform) {
    return transform.Owner().GetComponent<AudioSource>();
}

std::vector<Sound> WorkshopSounds(const OrnakRodedRoom& room) {
    std::vector<Sound> sounds;
    for (int i = 0; i < OrnakRodedAudio::kCueCount; ++i) {
        const auto cue = static_cast<Cue>(i);
        if (const std::optional<Vector3> place = PositionOf(kCues[i].place, room)) {
            sounds.push_back({std::string(kCues[i].name), [cue, place](OrnakRodedAudio& director, OrnakRodedRoom&) {
                                  director.PlayCue(cue, *place);
                              }});
        }
    }
    for (int i = 0; i < kOutcomeCount; ++i) {
        const auto outcome = static_cast<RodedOutcome>(i);
        sounds.push_back(
            {fmt::format("{} blow", kOutcomeNames[i]),
             [outcome](OrnakRodedAudio& director, OrnakRodedRoom&) { director.PlayOutcome(outcome, 1, false); }});
    }
    sounds.push_back({"Sword break", [](OrnakRodedAudio& director, OrnakRodedRoom&) {
                          director.PlayOutcome(RodedOutcome::Destruction, 1, true);
                      }});
    sounds.push_back(
        {"Success chime",
         [](OrnakRodedAudio& director, OrnakRodedRoom&) { director.PlayOutcome(RodedOutcome::Success, 1, false); },
         true});
    sounds.push_back(
        {"Great chime",
         [](OrnakRodedAudio& director, OrnakRodedRoom&) { director.PlayOutcome(RodedOutcome::GreatSuccess, 1, false); },
         true});
    sounds.push_back({"Sword drop", [](OrnakRodedAudio& director, OrnakRodedRoom& room) {
                          director.Clatter(Floor(room.issuePoint->Position()), kDropForce);
                      }});
    sounds.push_back(
        {"Relic stamp", [](OrnakRodedAudio& director, OrnakRodedRoom&) { director.PlayRelicProc("stamp", 0); }});
    sounds.push_back(
        {"Relic tick", [](OrnakRodedAudio& director, OrnakRodedRoom&) { director.Tally({"tick"}, false); }});
    sounds.push_back({"Shop chime", [](OrnakRodedAudio& director, OrnakRodedRoom& room) {
                          director.ShopOpen(room.shopSlots.front()->GetTransform().Position());
                      }});
    sounds.push_back({"Furnace heat", [](OrnakRodedAudio& director, OrnakRodedRoom&) { director.Heat(0.65f); }});
    return sounds;
}

// Records what is played through the game's own mixer, in step with the frames.
class Ears {
public:
    explicit Ears(Testing::GameHarness& game) : game(game) {}

    std::vector<float> Hear(double seconds) {
        game.Run(seconds);
        return recorder.Take();
    }

    void WaitForSilence() {
        for (int tries = 0; tries < 100 && Testing::Peak(Hear(0.1)) > 0; ++tries) {
        }
    }

    std::uint64_t LimitedSamples() { return recorder.GetMixer().LimitedSamples(); }

private:
    Testing::GameHarness& game;
    AudioRecorder recorder;
};

// The footsteps are heard alike everywhere, and only while walking.
Heard Footstep(Ears& ears, Player& player) {
    const Vector3 start = player.Room().player->GetTransform().Position();
    std::vector<float> walked;
    const auto walk = [&](Vector3 to) {
        player.WalkTo(to);
        const std::vector<float> part = ears.Hear(0.2);
        walked.insert(walked.end(), part.begin(), part.end());
    };
    walk(start + Vector3{0.8f, 0, 0});
    walk(start);
    // The first step alone, which ends in silence before the next.
    const auto first = std::ranges::find_if(walked, [](float sample) { return sample != 0; });
    const auto end = std::find(first, walked.end(), 0.0f);
    WriteWav("footstep", walked);
    return {"Footstep", Decibels(SoundingLevel({first, end}))};
}

struct Survey {
    double fire = 0;
    std::vector<Heard> sounds;
};

// Each sound by itself, with the fire out, as heard by the player at work on the anvil; then the fire by itself.
Survey SurveyWorkshop(Stage& stage) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop"});
    Player player(game);
    player.StartGame();
    Ears ears(game);
    Survey survey;
    SetVolumes(1, 0);
    ears.WaitForSilence();
    survey.sounds.push_back(Footstep(ears, player));
    player.BringToAnvil();
    auto& room = dynamic_cast<OrnakRodedRoom&>(player.Room());
    OrnakRodedAudio& director = *room.sound;
    for (const Sound& sound : WorkshopSounds(room)) {
        ears.WaitForSilence();
        director.ResetFeedback();
        const Muted impact(sound.withoutImpact ? VoiceOf(*director.anvil) : nullptr);
        sound.play(director, room);
        const std::vector<float> heard = ears.Hear(kLongestSound);
        WriteWav(sound.name, heard);
        survey.sounds.push_back({sound.name, Decibels(SoundingLevel(heard))});
    }
    SetVolumes(0, 1);
    ears.WaitForSilence();
    // The whole of the loop, with all its flaring and settling.
    const std::vector<float> fire = ears.Hear(director.fireplaceLoop->Seconds());
    WriteWav("fire", fire);
    survey.fire = Decibels(Level(fire));
    SetVolumes(1, 1);
    return survey;
}

const Figure kQuietestCue("quietest_cue_under_fire_db", [](Stage& stage) {
    const Survey survey = SurveyWorkshop(stage);
    fmt::print(stderr, "{:<22} {:6.1f} dBFS\n", "Fire at the anvil", survey.fire);
    for (const Heard& heard : survey.sounds) {
        fmt::print(stderr, "{:<22} {:6.1f} dBFS {:+6.1f} dB\n", heard.name, heard.decibels,
                   heard.decibels - survey.fire);
    }
    const Heard& quietest = std::ranges::min(survey.sounds, {}, &Heard::decibels);
    return survey.fire - quietest.decibels;
});

// The moments of the game with the most going on at once, played through and listened to.
struct Moment {
    std::string name;
    std::function<void(Testing::GameHarness&, Player&)> play;
};

void Opening(Testing::GameHarness& game, Player& player) {
    player.WaitForTitle();
    player.StrikeTitle();
    player.WaitUntil([&] { return player.Room().TutorialActive(); }, "the opening");
    // Each line is read as soon as it has been typed out.
    const RodedOpeningTutorial& opening = *FindComponent<RodedOpeningTutorial>();
    for (int frame = 0; !opening.SelectingRelic(); ++frame) {
        if (frame > kLongestOpeningFrames) {
            throw Testing::PlayerStuck("The opening never came to the starter relics.");
        }
        if (opening.dialogue.Ready()) {
            game.Click();
        }
        game.Step();
    }
    player.TakeStarterRelic();
    player.WaitUntilFree();
}

void Fever(Testing::GameHarness&, Player& player) {
    player.StartGame();
    player.BringToAnvil().effects.charge = RodedSwordEffects::kFullCharge;
    while (!player.Room().InFever()) {
        Testing::RigNextBlow(player.Room(), RodedOutcome::GreatSuccess);
        player.Strike();
    }
    while (player.Room().InFever()) {
        Testing::RigNextBlow(player.Room(), RodedOutcome::GreatSuccess);
        player.Strike();
    }
    player.WaitUntilFree();
}

// A day's end as the dragon plays it, heard up to a stage of its sequence and for a while after.
struct DayEnd {
    std::optional<bool> offered;
    int missedTributes;
    std::string_view stage;
    double seconds;

    void operator()(Testing::GameHarness& game, Player& player) const {
        player.StartGame();
        if (offered) {
            Testing::OfferTribute(player, *offered);
        }
        player.Run().missedTributes = missedTributes;
        Testing::RingBell(player);
        Testing::WaitForStage(player, stage);
        game.Run(seconds);
    }
};

constexpr DayEnd kCollection{false, 0, "ShopArrival", 3};
constexpr DayEnd kSnag{true, 0, "Inspecting", 3};
constexpr DayEnd kSlam{std::nullopt, 1, "WallImpact", 4};
constexpr DayEnd kJudgement{std::nullopt, 2, "Dead", 3};

// The dragon roars its first line, with its growl, from where it speaks in the opening.
void Roar(Testing::GameHarness& game, Player& player) {
    player.WaitForTitle();
    player.StrikeTitle();
    player.WaitUntil([] { return FindComponent<RodedOpeningTutorial>()->dialogue.Ready(); }, "the dragon's line");
    RodedOpeningTutorial& opening = *FindComponent<RodedOpeningTutorial>();
    opening.StopAllRoutines();
    opening.StartRoutine(opening.dialogue.Say({"daily_swords", "", RodedDragonMurmur::Mood::Roar}));
    game.Run(6);
}

const Figure kLimited("limited_samples", [](Stage& stage) {
    const std::array moments{Moment{"opening", Opening}, Moment{"fever", Fever}, Moment{"collection", kCollection},
                             Moment{"snag", kSnag},      Moment{"slam", kSlam},  Moment{"judgement", kJudgement},
                             Moment{"roar", Roar}};
    std::uint64_t limited = 0;
    for (const Moment& moment : moments) {
        Testing::GameHarness& game = stage.Start({.scene = "workshop"});
        Player player(game);
        Ears ears(game);
        moment.play(game, player);
        const std::vector<float> heard = ears.Hear(0.1);
        WriteWav(moment.name, heard);
        fmt::print(stderr, "{:<10} {} limited samples\n", moment.name, ears.LimitedSamples());
        limited += ears.LimitedSamples();
    }
    return static_cast<double>(limited);
});

}  // namespace
}  // namespace Tools

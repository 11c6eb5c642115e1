// How the sound director makes its clips and voices.

#include "engine/core/io/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "sound/audio.h"
#include "sound/audio_gain.h"
#include "sound/cues.h"

namespace Quorvane {
namespace {

using RodedAudioRegistration::AddRodedAudioSource;

constexpr float kVoiceMinDistance = 1.5f;
constexpr float kVoiceMaxDistance = 9;

// The receipts appear at the right of the screen.
constexpr float kReceiptPan = 0.24f;
constexpr int kFeedPriority = 80;

std::string PathOf(std::string_view name) {
    return "Zerur/Audio/" + std::string(name);
}

std::shared_ptr<AudioClip> LoadClip(std::string_view name) {
    return Resources::Load<AudioClip>(PathOf(name));
}

// `make` runs only when there is no recording, so a recorded clip costs no synthesis.
std::shared_ptr<AudioClip> LoadOrMake(std::string_view name, std::shared_ptr<AudioClip> (*make)()) {
    const std::shared_ptr<AudioClip> recorded = Resources::LoadOptional<AudioClip>(PathOf(name));
    return recorded ? recorded : make();
}

}  // namespace

void OrnakRodedAudio::OnCreate() {
    // These defaults come first because the voices below are placed on both objects without a null
    // check. The player may stay empty, and the footsteps then come from the director's object.
    anvil = anvil ? anvil : Handle(&GetTransform());
    furnace = furnace ? furnace : Handle(&GetTransform());
    MakeClips();
    LoadCues();
    MakeStrikeVoices();
    MakeCueVoices();
    MakeFurnaceVoices();
}

void OrnakRodedAudio::MakeClips() {
    for (int variant = 0; Clip & impact : clips.impacts) {
        impact = MakeImpact(variant++);
    }
    // Stamps are numbered from 1 in their file names, unlike the impact variants, so this loads
    // RelicStamp1 to RelicStamp3.
    for (int number = 1; Clip & stamp : clips.stamps) {
        stamp = LoadClip(fmt::format("RelicProc/RelicStamp{}", number++));
    }
    clips.reward = Tone();
    clips.footstep = Noise("Leather on stone", 0.12f, 32, 0.3f);
    clips.shopChime = LoadOrMake("ShopArrival", ShopArrival);
    clips.greatChime = LoadOrMake("GreatStrike", GreatSuccessPhrase);
    clips.swordBreak = LoadClip("SwordBreak");
    clips.protection = LoadClip("ProtectionCatch");
    clips.tick = LoadClip("RelicTick");
    clips.secondLift = LoadClip("SwordLift2");
}

void OrnakRodedAudio::LoadCues() {
    for (int i = 0; i < kCueCount; ++i) {
        // The slot number is also the Cue value, as both follow the order of kCues. A slot left
        // empty is skipped by PlayCue, and SwordFeedDuration answers it with a fixed length.
        clips.cues[i] = Resources::LoadOptional<AudioClip>(PathOf(kCues[i].name));
        if (!clips.cues[i]) {
            Log::Error("Missing interaction sound: {}", kCues[i].name);
        }
    }
}

void OrnakRodedAudio::MakeStrikeVoices() {
    // This voice sits on the anvil's object and needs no placing, whereas the result voice has its
    // own object, which PlayOutcome moves to the anvil for each blow.
    voices.impact = &AddRodedAudioSource(anvil->Owner());
    voices.impact->Spatialize(0.4f, 1.3f, 8);
    voices.impact->rollOff = RollOff::Linear;
    voices.reward = &AddRodedAudioSource(Owner());
    voices.reward->volume = 0.32f;
    voices.result = MakeVoice("Zerur result audio", 0.65f, 0.25f);
    voices.tally = MakeVoice("Relic tally audio", 0.5f, 0);
    for (int index = 0; Source & receipt : voices.receipts) {
        receipt = MakeVoice(fmt::format("Relic receipt contact {}", index++), 0.34f, 0);
        receipt->pan = kReceiptPan;
    }
}

void OrnakRodedAudio::MakeCueVoices() {
    voices.steps = &AddRodedAudioSource(player ? player->Owner() : Owner());
    voices.steps->volume = 0.14f;
    std::array<Source, SwordClatter::kVoices> drops;
    for (int index = 0; Source & drop : drops) {
        drop = MakeVoice(fmt::format("Sword drop voice {}", index++), 0.72f, 0.75f);
    }
    clatter.Prepare(drops);
    // For voices that play cues, the volume and blend given here are only starting values, since
    // PlayCue sets both from kCues. The distances that MakeVoice gives them stay.
    for (int index = 0; Source & voice : voices.pool) {
        voice = MakeVoice(fmt::format("Interaction voice {}", index++), 1, 0.25f);
    }
    voices.feed = MakeVoice("Vending intake motor", 1, 0.25f);
    voices.feed->priority = kFeedPriority;
    voices.bell = MakeVoice("Tribute bell voice", 1, 0.55f);
    voices.selector = MakeVoice("Vending selector button", 1, 0.25f);
    voices.strain = MakeVoice("Blade strain voice", 1, 0.25f);
    voices.placement = MakeVoice("Sword placement contact", 1, 0.25f);
    voices.menu = MakeVoice("Muted menu contact", 1, 0);
    voices.menu->ignoresPause = true;
    voices.shop = MakeVoice("Shop arrival audio", 0.6f, 0.45f);
}

void OrnakRodedAudio::MakeFurnaceVoices() {
    // The object has to bear this exact name, as that is what puts its source under the furnace
    // volume. Under another name it would follow the effects volume.
    AudioSource& ambience = AddRodedAudioSource(std::string(RodedAudioRegistration::kFurnaceObjectName), *furnace);
    // Noise fades at both ends, so the four-second clip can loop without a click at the join.
    ambience.clip = fireplaceLoop ? fireplaceLoop : Noise("Quiet furnace draft", 4, 0.28f, 0.06f);
    ambience.loop = true;
    // This level holds only until the first Update, which writes the volume anew each frame.
    ambience.volume = fireplaceVolume;
    ambience.Spatialize(0.65f, 1.8f, 10);
    ambience.rollOff = RollOff::Custom;
    ambience.rollOffCurve.keys = {{0, 1}, {0.3f, 0.55f}, {0.65f, 0.18f}, {1, 0}};
    // The furnace may be switched on after the director, or off and on again.
    ambience.playOnEnable = true;
    ambience.Play();
    voices.ambience = &ambience;

    voices.heating = &AddRodedAudioSource(furnace->Owner());
    voices.heating->volume = 0.82f;
    voices.heating->Spatialize(0.85f, 1.3f, 7);
}

// Gives the voice an object of its own under the director, so that PlayCue and others can move it.
// A voice on the director's own object, such as the reward voice, must not be moved that way,
// because the director and its child voices would go along.
OrnakRodedAudio::Source OrnakRodedAudio::MakeVoice(std::string name, float volume, float spatialBlend) {
    AudioSource& voice = AddRodedAudioSource(std::move(name), GetTransform());
    voice.volume = volume;
    voice.Spatialize(spatialBlend, kVoiceMinDistance, kVoiceMaxDistance);
    return &voice;
}

}  // namespace Quorvane

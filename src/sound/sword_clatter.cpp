/*
 * Plays falling swords on a fixed set of voices, which Prepare must supply along with the clips.
 * Play takes the first idle voice, asks PickClip for a recording, and sets place, pitch, clip and
 * volume anew, since the voice still holds those of its last use.
 */
#include "sound/sword_clatter.h"

#include <utility>

#include "engine/core/io/resources.h"
#include "engine/scene/transform.h"

namespace Quorvane {
namespace {

constexpr std::array<std::string_view, SwordClatter::kVariants> kClipPaths{
    "Zerur/Audio/SwordDrop", "Zerur/Audio/SwordDrop2", "Zerur/Audio/SwordDrop3", "Zerur/Audio/SwordDrop4",
    "Zerur/Audio/SwordDrop5"};

constexpr std::array kPitches{0.97f, 0.995f, 1.02f};
constexpr float kVolume = 0.72f;
constexpr float kGentlestShare = 0.45f;
constexpr float kHardestShare = 0.95f;

}  // namespace

void SwordClatter::Prepare(const std::array<Handle<AudioSource>, kVoices>& dropVoices) {
    voices = dropVoices;
    dropRandom.Seed(Random::FreshSeed());
    for (int i = 0; i < kVariants; ++i) {
        clips[i] = Resources::Load<AudioClip>(kClipPaths[i]);
        if (clips[i]) {
            // Relies on the lowest pitch standing first in the list. A clip of one second then
            // needs 1.03, and the initial 0.4 remains the minimum.
            dropCooldown = std::max(dropCooldown, clips[i]->Seconds() / kPitches.front());
        }
    }
}

bool SwordClatter::Play(Vector3 position, float force) {
    const auto idle =
        std::ranges::find_if(voices, [](Handle<AudioSource> voice) { return voice && !voice->IsPlaying(); });
    // Picking only once a voice is idle keeps a refused clatter out of the history of picks.
    std::shared_ptr<AudioClip> clip = idle == voices.end() ? nullptr : PickClip();
    if (!clip) {
        return false;
    }
    AudioSource& voice = **idle;
    voice.GetTransform().SetPosition(position);
    voice.pitch = kPitches[dropSequence++ % kPitches.size()];
    voice.clip = std::move(clip);
    // A force of 0 gives a volume of 0.324, and 1 gives 0.684.
    voice.volume = Lerp(kGentlestShare, kHardestShare, force) * kVolume;
    voice.Play();
    return true;
}

std::shared_ptr<AudioClip> SwordClatter::PickClip() {
    std::array<int, kVariants> dropCandidates{};
    int count = 0;
    // With only one or two clips, leaving out the last two picks leaves nothing, and then any will do.
    for (const bool allowRecent : {false, true}) {
        for (int i = 0; i < kVariants; ++i) {
            if (clips[i] && (allowRecent || (i != previousDrop && i != olderDrop))) {
                dropCandidates[count++] = i;
            }
        }
        if (count > 0) {
            // If the last picks were 2 and before it 0, the choice is among 1, 3 and 4. Picking 4
            // leaves 4 and 2 to avoid next time.
            olderDrop = std::exchange(previousDrop, dropCandidates[dropRandom.Integer(0, count)]);
            return clips[previousDrop];
        }
    }
    return nullptr;
}

}  // namespace Quorvane

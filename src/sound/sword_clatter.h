#pragma once

#include <array>
#include <memory>

#include "engine/audio/source.h"
#include "engine/core/random.h"
#include "quorvane.h"

namespace Quorvane {

/// Swords that hit the floor: a few recordings, picked so that none is heard again too soon.
class SwordClatter {
public:
    static constexpr int kVariants = 5;
    static constexpr int kVoices = 6;

    /// Loads the clips and takes the voices to play them on.
    void Prepare(const std::array<Handle<AudioSource>, kVoices>& dropVoices);

    /// False when every voice is busy or there is no clip: a clatter never cuts off another.
    bool Play(Vector3 position, float force);

    /// Long enough for any of the clips to finish at the lowest pitch.
    float Cooldown() const { return dropCooldown; }

private:
    /// Null when none is loaded.
    std::shared_ptr<AudioClip> PickClip();

    std::array<std::shared_ptr<AudioClip>, kVariants> clips;
    std::array<Handle<AudioSource>, kVoices> voices;
    Random dropRandom{0};
    int previousDrop = -1;
    int olderDrop = -1;
    unsigned dropSequence = 0;
    float dropCooldown = 0.4f;
};

}  // namespace Quorvane

#pragma once

#include "dragon/judgement/room_lamps.h"
#include "workshop/workshop.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Quorvane {

/// The ways in which the dragon makes the lamps fail, with their sparks and their crackling.
class PowerFailure {
public:
    /// How long the lamps take to die.
    static constexpr float kStutterSeconds = 5.02f;

    RoomLamps lamps;

    /// Its source and its sparks go under `parent`.
    void Initialize(Workshop& owner, Transform& parent);

    /// Takes the lamps in hand, as bright as they should be.
    void Begin();

    /// Two short blackouts, after which the lamps are as they were.
    Routine RecoverWallImpactLights();

    /// One frame of their dying, `time` seconds after it began.
    void Stutter(float time);
    void CutPower();
    void Reset();

private:
    void Arc(std::size_t variant, float pitch, float volume) const;
    void ContactSparks(int count) const;

    Handle<Workshop> room;
    Handle<AudioSource> electric;
    Handle<ParticleSystem> electricalSparks;
    std::array<std::shared_ptr<AudioClip>, 3> arcs;
    std::shared_ptr<AudioClip> powerCut;
    std::size_t nextCut = 0;
    float darkUntil = 0;
};

}  // namespace Quorvane

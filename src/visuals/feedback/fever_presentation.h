#pragma once

#include <array>

#include "engine/audio/source.h"
#include "engine/core/random.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "visuals/feedback/fever_screen.h"
#include "workshop/workshop.h"

namespace Quorvane {

/// The light show of a fever on the anvil: a stream of sparks, three coils round the blade, a rainbow light, a rising
/// sound, a shaking camera, and rays over the screen.
class RodedFeverPresentation final : public Component {
public:
    /// Ahead of the player, who reads the camera's shake in the same frame.
    static constexpr int kPriority = -40;

    void Initialize(Workshop& owner);

    /// Picks up a fever that has just started, without waiting for the next frame.
    void Begin() { RefreshClock(); }
    void Clear();

    bool Visible() const { return static_cast<bool>(tracked); }
    float VisualAge() const { return show.age; }
    float Envelope() const { return show.amount; }
    int LiveParticles() const { return sparks->Count() + motes->Count(); }

    void Update() override;
    void OnGui() override;
    void OnDisable() override { Clear(); }

private:
    void RefreshClock();
    void StartShow(OrnakSword& sword);
    void Hit(const RodedStrikeResult& result);
    void Emit(int count, bool burst);
    void Stream();
    void WindCoil(int index);
    Vector3 CoilPoint(float fraction, float angle, float radius) const;

    Handle<Workshop> room;
    Subscription strikes;
    Handle<ParticleSystem> sparks;
    Handle<ParticleSystem> motes;
    std::array<Handle<LineRenderer>, 3> coils;
    Handle<Light> radiance;
    Handle<AudioSource> voice;
    FeverScreen screen;
    Random random{91538};

    /// The sword whose fever is on show, and when that fever began.
    Handle<OrnakSword> tracked;
    float trackedStart = 0;
    FeverShow show;
    float emissionDebt = 0;
    int beat = -1;
};

}  // namespace Quorvane

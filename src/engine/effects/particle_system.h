#pragma once

#include "engine/effects/facing_renderer.h"
#include "engine/effects/particle_pool.h"

namespace Engine {

/// Emits, moves and draws particles, in game time and with a generator of its own. It is its own renderer: disabling
/// it hides and holds its particles, while deactivating its object stops and clears it.
///
/// `Play`, `Stop` and `Clear` also reach the systems on objects below this one.
class ParticleSystem final : public FacingRenderer {
public:
    /// After everything that may move its object.
    static constexpr int kPriority = 20000;

    /// May be changed at any time.
    ParticleSettings settings;
    ENGINE_DERIVED_FIELDS(ParticleSystem, Renderer, settings)

    /// Starts emitting, unless it is already.
    void Play();

    /// Stops emitting. The live particles go on.
    void Stop();
    void Clear();
    void StopAndClear();

    /// True from `Play` until `Stop`, or until the end of a duration that does not loop.
    bool IsPlaying() const { return playing; }

    /// These work whether it is playing or not.
    void Emit(int count);
    void Emit(const ParticleStart& start);

    /// Lets that much time pass for this system at once.
    void Simulate(float seconds);

    int Count() const { return static_cast<int>(pool.Particles().size()); }
    std::span<const Particle> Particles() const { return pool.Particles(); }

    Bounds LocalBounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Begin();
    void Step(float seconds);
    void EmitDue(float seconds);
    void AddShapes(FacingMesh& shapes, const Camera& camera) override;
    const Matrix4& PoolToWorld() const;

    ParticlePool pool{Random::FreshSeed()};
    bool playing = false;
    bool dormant = true;
    bool burstDue = false;
    float playTime = 0;

    // The fraction of a particle that the rate has earned so far.
    float owed = 0;
};

/// A new object with a system of these settings. Without a material it draws sparks.
ParticleSystem& CreateParticles(std::string name, ParticleSettings settings, std::shared_ptr<Material> material,
                                Transform* parent = nullptr);

}  // namespace Engine

#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "sword/form/form_rig.h"
#include "sword/rigs/resting_parts.h"
#include "sword/rigs/rig_effects.h"

namespace Quorvane::Standalone {

/// The rig of the runeblades: wreaths that spin, seeds that float, a swirling heart, and a surge that answers a blow.
/// With its animation off its clock stands still, but an awakening still plays out.
class RunebladeRig final : public FormRig {
public:
    int grade = 0;
    std::string displayName;

    /// Rotors spin about their z, each at its speed in degrees per second.
    std::vector<Handle<Transform>> rotors;
    std::vector<float> rotorSpeeds;
    std::vector<Handle<Transform>> satellites;

    std::vector<Handle<Renderer>> emissiveRenderers;
    Handle<Renderer> abyssRenderer;
    Color energyColor{0.15f, 0.7f, 1};
    float energyStrength = 2;
    Handle<ParticleSystem> ambientParticles;
    Handle<ParticleSystem> awakeningParticles;

    /// Clips of the animator on the rig's own object.
    std::string idleClip = "Idle";
    std::string awakeningClip = "Awaken";

    Handle<Transform> surgeRoot;
    std::vector<Handle<LineRenderer>> energyArcs;

    bool animationEnabled = true;
    bool fxEnabled = true;
    ENGINE_FIELDS(RunebladeRig, grade, displayName, rotors, rotorSpeeds, satellites, emissiveRenderers, abyssRenderer,
                  energyColor, energyStrength, ambientParticles, awakeningParticles, idleClip, awakeningClip, surgeRoot,
                  energyArcs, animationEnabled, fxEnabled, workbenchMode, workbenchHeight)

    float LastAwakenAge() const { return awakenAge; }
    int AwakeningCount() const { return awakeningCount; }

    /// Poses it as at that time and burst age, and leaves its own clock alone.
    void Sample(float seconds, float burstAge);
    void ResetPresentation();

    void Awaken() override;
    void SetAnimation(bool enabled) override;
    void SetEffects(bool enabled) override;
    std::optional<float> FlareAge() const override { return awakenAge; }
    void ListMovingParts(std::vector<Transform*>& parts) const override;
    void ListTurningParts(std::vector<TurningPart>& parts) const override;

    void OnCreate() override { EnsureReady(); }
    void OnEnable() override { ResetPresentation(); }
    void Update() override;
    void OnDisable() override;

private:
    void EnsureReady();
    void SwirlAbyss(float time, float power) const;
    void SpinRotors(float time, float power) const;
    void FloatSatellites(float time, float power) const;
    void PulseEmission(float time, float power) const;
    void SpreadSurge(float age, float power) const;
    void DrawArcs(float time, float power) const;

    RestingParts restingRotors;
    RestingParts restingSatellites;
    std::vector<Color> baseGlow;
    std::vector<Handle<Renderer>> surgeRenderers;
    Pose surgeRest;
    Handle<Animator> clips;
    bool ready = false;

    float clock = 0;
    float awakenAge = kNeverAwakened;
    int awakeningCount = 0;
};

}  // namespace Quorvane::Standalone

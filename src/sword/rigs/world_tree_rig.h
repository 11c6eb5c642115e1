#pragma once

#include <string>

#include "sword/form/form_rig.h"
#include "sword/rigs/resting_parts.h"
#include "sword/rigs/rig_effects.h"

namespace Quorvane::WorldTree {

/// The rig of the living forms: parts that sway and turn, a surface that pulses, and streams of life that wind round
/// it. With its animation off its clock stands still, but an awakening still plays out.
class WorldTreeRig final : public FormRig {
public:
    int grade = 0;
    std::string displayName;
    Handle<Transform> grip;

    /// Where the hammer lands.
    Handle<Transform> contact;

    /// How far up the form the streams reach.
    float height = 0;

    /// Crowns sway and bob, petals nod about their x, and orbits turn about their y.
    std::vector<Handle<Transform>> crowns;
    std::vector<Handle<Transform>> petals;
    std::vector<Handle<Transform>> orbits;

    std::vector<Handle<Renderer>> surfaces;
    Handle<ParticleSystem> pollen;
    Handle<ParticleSystem> leafBurst;
    std::vector<Handle<LineRenderer>> lifeStreams;

    bool animationEnabled = true;
    bool fxEnabled = true;
    ENGINE_FIELDS(WorldTreeRig, grade, displayName, grip, contact, height, crowns, petals, orbits, surfaces, pollen,
                  leafBurst, lifeStreams, animationEnabled, fxEnabled, workbenchMode)

    float BurstAge() const { return burstAge; }
    int AwakeningCount() const { return awakeningCount; }

    /// Poses it as at that time and burst age, and leaves its own clock alone.
    void Sample(float time, float age);
    void ResetPresentation();

    void Awaken() override;
    void SetAnimation(bool enabled) override { animationEnabled = enabled; }
    void SetEffects(bool enabled) override;
    Transform* StrikeAnchor() const override { return contact.Get(); }
    bool IsLiving() const override { return true; }
    void ListTurningParts(std::vector<TurningPart>& parts) const override;

    void OnCreate() override { Ensure(); }
    void OnEnable() override { ResetPresentation(); }
    void Update() override;
    void OnDisable() override { ClearParticles(); }

private:
    void Ensure();
    void ClearParticles() const;
    void Sway(float time, float power) const;
    void PulseSurfaces(float time, float power) const;
    void DrawStreams(float time, float power) const;

    RestingParts restingCrowns;
    RestingParts restingPetals;
    RestingParts restingOrbits;
    bool ready = false;

    float clock = 0;
    float burstAge = kNeverAwakened;
    int awakeningCount = 0;
};

}  // namespace Quorvane::WorldTree

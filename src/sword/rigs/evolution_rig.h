#pragma once

#include <string>

#include "sword/form/form_rig.h"
#include "sword/rigs/resting_parts.h"
#include "sword/rigs/rig_effects.h"

namespace Quorvane::Standalone {

/// The rig of most evolved forms. It moves their parts, pulses their glow and draws their aura, all as a function of
/// its clock and of the time since it awoke.
class EvolutionRig final : public FormRig {
public:
    int id = 0;
    int grade = 0;
    int family = 0;
    std::string displayName;
    Color energyColor = kWhite;

    /// Rotors spin about their z, pistons pump along y, blades rock back, chains run round and jaws close on x = 0.
    std::vector<Handle<Transform>> rotors;
    std::vector<Handle<Transform>> pistons;
    std::vector<Handle<Transform>> blades;
    std::vector<Handle<Transform>> chains;
    std::vector<Handle<Transform>> pressJaws;

    /// In degrees per second, one for each rotor.
    std::vector<float> rotorSpeeds;
    float chainBottom = 0.65f;
    float chainTop = 2;

    std::vector<Handle<Renderer>> emissive;
    Handle<ParticleSystem> ambient;
    Handle<ParticleSystem> burst;

    /// The aura is drawn round a blade of this height and half width.
    std::vector<Handle<LineRenderer>> auraLines;
    float bladeTop = 2.8f;
    float bladeWidth = 0.3f;

    bool animationEnabled = true;
    bool fxEnabled = true;
    ENGINE_FIELDS(EvolutionRig, id, grade, family, displayName, energyColor, rotors, pistons, blades, chains, pressJaws,
                  rotorSpeeds, chainBottom, chainTop, emissive, ambient, burst, auraLines, bladeTop, bladeWidth,
                  animationEnabled, fxEnabled, workbenchMode, contactSurface)

    float TimeValue() const { return timeValue; }
    float BurstAge() const { return burstAge; }
    int AwakeningCount() const { return awakeningCount; }

    /// Poses it as at that time and burst age, and leaves its own clock alone.
    void Sample(float time, float age);

    /// Whether a part must keep still because the hammer lands on it.
    bool ContactPart(const Transform& part) const;
    void ResetPresentation();

    void Awaken() override;
    void SetAnimation(bool enabled) override { animationEnabled = enabled; }
    void SetEffects(bool enabled) override;
    std::optional<float> FlareAge() const override { return burstAge; }
    void ListMovingParts(std::vector<Transform*>& parts) const override;
    void ListTurningParts(std::vector<TurningPart>& parts) const override;

    void OnCreate() override { Ready(); }
    void OnEnable() override { ResetPresentation(); }
    void Update() override;
    void OnDisable() override { ClearParticles(); }

private:
    void Ready();
    void ClearParticles() const;
    void SpinRotors(float time, float power) const;
    void PumpPistons(float time, float power) const;
    void CloseJaws(float power) const;
    void RockBlades(float time, float power) const;
    void RunChains(float time) const;
    void PulseEmission(float time, float power) const;
    void DrawAura(float time, float power) const;
    Vector3 AuraPoint(int line, float along, float time, float power) const;

    RestingParts restingRotors;
    RestingParts restingPistons;
    RestingParts restingBlades;
    RestingParts restingChains;
    RestingParts restingJaws;
    std::vector<Color> glow;
    bool ready = false;

    float timeValue = 0;
    float burstAge = kNeverAwakened;
    int awakeningCount = 0;
};

}  // namespace Quorvane::Standalone

#pragma once

#include "engine/core/random.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "workshop/workshop.h"

namespace Quorvane {

/// What flies off the anvil at a blow: streaks, embers, a flash of light, and a word for a great success.
class RodedImpactFeedback final : public Component {
public:
    void Initialize(Workshop& owner);

    void Burst(const RodedStrikeResult& result);

    /// A ring in the colour of the relic's element. A relic without one makes none.
    void RelicBurst(std::string_view relic);
    void Clear();

    int LastBurstCount() const { return lastBurstCount; }
    int LiveParticles() const { return hot->Count() + embers->Count(); }

    void Update() override;

private:
    static constexpr float kCalloutSeconds = 0.85f;

    Vector3 AboveContact(float height) const;
    void ThrowStreak(bool great);
    void ThrowEmber();
    void ShowLightning(Vector3 origin, Color color);
    void UpdateCallout();

    Handle<Workshop> room;
    Handle<ParticleSystem> hot;
    Handle<ParticleSystem> embers;
    Handle<ParticleSystem> elemental;
    Handle<LineRenderer> lightning;
    Handle<Light> contactLight;
    Handle<WorldText> callout;
    Random random{6148};

    float arcLife = 0;
    float pulse = 0;
    float calloutTime = kCalloutSeconds;
    bool openingCallout = false;
    int lastBurstCount = 0;
};

}  // namespace Quorvane

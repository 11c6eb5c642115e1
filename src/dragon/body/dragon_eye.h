#pragma once

#include "dragon/body/dragon_eye_visual.h"
#include "sound/dragon_murmur.h"

namespace Engine {
class Material;
}

namespace Quorvane {

class RodedDragonTribute;

/// The life of the dragon's eye: it glances, blinks and narrows its pupil by itself, and the sequences say how far it
/// is revealed and what it feels. It shows through the modelled rig or, in a scene without one, on a painted quad.
class RodedDragonEye final : public Component {
public:
    /// Where the eye's object stands when it looks in through the window.
    static constexpr Vector3 StareLocalPosition{-0.18f, 2.3f, 1.65f};
    static constexpr Vector3 StareScale = Vector3::Uniform(1.4f);

    void Initialize(const RodedDragonTribute& dragon);

    /// From 0, shut, to 1. It blinks only while it is fully revealed.
    void SetReveal(float value);
    void Express(RodedDragonMurmur::Mood mood);

    /// How far the lids are open, after blinking.
    float Aperture() const { return aperture; }
    int TriangleCount() const;

    void OnEnable() override;
    void LateUpdate() override;

private:
    static constexpr float kFirstBlinkSeconds = 7.2f;

    void BuildPaintedEye(Transform& tissue);
    void Glance(float seconds);
    void NarrowPupil(float seconds);
    float Blink(float seconds);
    void Apply();

    Handle<DorezoDragonEyeVisual> dorezoVisual;

    /// The painted quad's material.
    std::shared_ptr<Material> iris;

    EyeLook look;
    float age = 0;
    float pressure = 0;
    float reveal = 1;
    float aperture = 1;
    float glanceAt = 0;
    Vector2 target;
    float blinkAt = kFirstBlinkSeconds;
    std::optional<float> blinkAge;
};

}  // namespace Quorvane

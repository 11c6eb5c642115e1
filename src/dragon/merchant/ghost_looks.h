#pragma once

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane {

/// A component that feeds the merchant's shaders in every frame, through the property blocks of the renderers below it.
class GhostLook : public Component {
protected:
    void CollectSurfaces(Search search);
    void SetOnSurfaces(PropertyName property, float value) const;

    /// Tells the shaders where the feet of `figure` are, towards which it fades.
    void StandOn(const Transform& figure) const;

    std::vector<Handle<Renderer>> surfaces;
};

inline namespace Merchant {

/// Flickers the lantern's flame and its light.
class GhostLanternFlame final : public GhostLook {
public:
    void Sample(float clock) const;

    void OnCreate() override;
    void Update() override;

private:
    Handle<Light> glow;
};

/// Makes the figure translucent and lets it float.
class GhostMerchantAppearance final : public GhostLook {
public:
    /// How he looks when he visits.
    static constexpr float kVisitHaunt = 0.88f;
    static constexpr float kVisitStrength = 0.72f;

    /// Without this, the materials' own ghost amount and opacity hold.
    bool spectral = false;
    float ghostStrength = 0.65f;
    bool floatInPlay = true;
    float haunt = 0;
    ENGINE_FIELDS(GhostMerchantAppearance, spectral, ghostStrength, floatInPlay, haunt)

    /// A preview's shaders take their time from `clock` too.
    void Sample(float clock, bool preview) const;

    void OnEnable() override;
    void Update() override;

private:
    Handle<GhostLanternFlame> flame;
    Vector3 basePosition;
};

}  // namespace Merchant

inline namespace Art {

/// Gives a copy of the merchant's model, standing anywhere, the look that he has on a visit.
class MerchantOriginalPreview final : public GhostLook {
public:
    Handle<Transform> characterRoot;
    ENGINE_FIELDS(MerchantOriginalPreview, characterRoot)

    void Apply() const;

    void OnEnable() override;
    void Update() override { Apply(); }
};

}  // namespace Art

}  // namespace Quorvane

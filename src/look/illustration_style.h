#pragma once

#include "engine/core/math/vector.h"
#include "engine/render/materials/texture.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "quorvane.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace Quorvane::inline Rendering {

/// On a camera, it asks `OstrelOutlineFeature` for pen lines and a colour grade.
class OstrelIllustrationStyle final : public Component, public Roster<OstrelIllustrationStyle> {
public:
    /// A volume texture that takes sRGB to sRGB.
    std::shared_ptr<Texture> lut;
    float lutStrength = 1;
    float outlineStrength = 1;
    Color outlineColor = Color::FromBytes(54, 58, 60);
    float outlineThickness = 1;

    /// The lines fade out between these two distances.
    Vector2 outlineFade{6, 96};

    /// A difference between neighbouring pixels is fitted into 0..1 between x and y, and makes a line from z up. The
    /// line has its full strength `smoothMargin` further on.
    Vector3 infoRange{0.0001f, 0.0002f, 0.1f};

    /// The lines between two materials have this share of the strength of an outline.
    float infoMinScale = 0.6f;
    Vector3 depthRange{0.0001f, 0.01001f, 0.1f};
    Vector3 normalRange{0.4f, 0.5f, 0.3f};
    float smoothMargin = 0.2f;
    ENGINE_FIELDS(OstrelIllustrationStyle, lut, lutStrength, outlineStrength, outlineColor, outlineThickness,
                  outlineFade, infoRange, infoMinScale, depthRange, normalRange, smoothMargin)

    /// The camera's own style while that is active and enabled, else null.
    static const OstrelIllustrationStyle* For(const Camera& camera);

    /// Tells all shaders whether any style grades the screen, but for the one that is `leaving`.
    static void UpdateGlobals(const OstrelIllustrationStyle* leaving = nullptr);

    void Publish(Material& composite) const;

    void OnEnable() override { UpdateGlobals(); }
    void OnDisable() override { UpdateGlobals(this); }
};

}  // namespace Quorvane::inline Rendering

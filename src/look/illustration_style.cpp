/*
 * Looks up a camera's outline style, copies its settings into the composite material, and keeps a
 * global shader switch that says whether an enabled style grades the screen. The switch is worked
 * out afresh from the enabled styles whenever one is enabled or disabled.
 */
#include "look/illustration_style.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace Quorvane::inline Rendering {

const OstrelIllustrationStyle* OstrelIllustrationStyle::For(const Camera& camera) {
    const auto* style = camera.Owner().GetComponent<OstrelIllustrationStyle>();
    return style && style->ActiveAndEnabled() ? style : nullptr;
}

void OstrelIllustrationStyle::Publish(Material& composite) const {
    const auto setRange = [&](PropertyName name, Vector3 range) {
        composite.SetVector(name, {range.x, range.y, range.z, 0});
    };
    composite.SetTexture("_ColorLUT", lut);
    // Without a texture the strength goes out as 0, whatever `lutStrength` says.
    composite.SetFloat("_ScreenLUTStrength", lut ? lutStrength : 0);
    composite.SetFloat("_OutlineStrength", outlineStrength);
    composite.SetColor("_OutlineColor", outlineColor);
    composite.SetFloat("_OutlineThickness", outlineThickness);
    composite.SetVector("_OutlineFade", {outlineFade.x, outlineFade.y, 0, 0});
    setRange("_InfoRange", infoRange);
    composite.SetFloat("_InfoMinScale", infoMinScale);
    setRange("_DepthRange", depthRange);
    setRange("_NormalRange", normalRange);
    composite.SetFloat("_SmoothMargin", smoothMargin);
}

void OstrelIllustrationStyle::UpdateGlobals(const OstrelIllustrationStyle* leaving) {
    bool grades = false;
    ForEachEnabled([&](const OstrelIllustrationStyle& style) {
        // The leaving style does not count even if the roster still lists it: when it is the only
        // one that grades, the switch goes to 0.
        grades = grades || (&style != leaving && style.lut && style.lutStrength > 0);
    });
    Graphics::Globals().SetFloat("_OstrelScreenLUT", grades ? 1 : 0);
}

}  // namespace Quorvane::inline Rendering

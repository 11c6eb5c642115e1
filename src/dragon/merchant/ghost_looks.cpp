/*
 * Drives the shader values of the merchant's figure and lantern, and the lantern's light, as
 * functions of time. Each component collects the renderers below it, then writes to their property
 * blocks through SetOnSurfaces. GhostMerchantAppearance also samples its lantern with its own
 * clock, so whoever samples the figure gets both in step.
 */
#include "dragon/merchant/ghost_looks.h"

#include "engine/core/time.h"

namespace Quorvane {
namespace {

constexpr float kFadeHeight = 0.82f;
constexpr float kBobHeight = 0.018f;
constexpr float kBobRate = 0.85f;

constexpr float kLanternIntensity = 2.4f;
constexpr Color kLowFlame{1, 0.36f, 0.075f};
constexpr Color kHighFlame{1, 0.47f, 0.16f};

// The stronger the ghost, the fainter he is: 0 gives 0.9, 1 gives 0.45, and the visiting strength
// of 0.72 gives 0.576.
float OpacityFor(float ghostStrength) {
    return Lerp(0.9f, 0.45f, ghostStrength);
}

// His velvet is real, and takes no part in the haunting.
bool IsVelvet(Handle<Renderer> surface) {
    // The test for emptiness is needed because all_of holds for an empty list. One missing or
    // different material is enough to make the surface ghostly.
    return !surface->materials.empty() && std::ranges::all_of(surface->materials, [](const auto& material) {
        return material && material->ShaderName() == "Quorvane/Merchant/PurpleSurface";
    });
}

}  // namespace

void GhostLook::CollectSurfaces(Search search) {
    const std::vector<Renderer*> found = Owner().GetComponentsInChildren<Renderer>(search);
    surfaces.assign(found.begin(), found.end());
}

void GhostLook::SetOnSurfaces(PropertyName property, float value) const {
    for (const Handle<Renderer> surface : surfaces) {
        if (surface) {
            surface->Properties().SetFloat(property, value);
        }
    }
}

void GhostLook::StandOn(const Transform& figure) const {
    SetOnSurfaces("_FootY", figure.Position().y);
    SetOnSurfaces("_FadeHeight", figure.WorldScale().y * kFadeHeight);
}

void GhostLanternFlame::OnCreate() {
    CollectSurfaces(Search::ActiveOnly);
    glow = Owner().GetComponentInChildren<Light>();
}

void GhostLanternFlame::Update() {
    Sample(Time::Now());
}

void GhostLanternFlame::Sample(float clock) const {
    SetOnSurfaces("_Clock", clock);
    if (glow) {
        // The three waves together stay within 0.126 of zero, which keeps the intensity between
        // about 2.1 and 2.7. Their unequal rates hide the repetition.
        const float flicker =
            0.055f * std::sin(6.3f * clock) + 0.026f * std::sin(11.7f * clock) + 0.045f * std::sin(2.1f * clock);
        glow->intensity = kLanternIntensity * (1 + flicker);
        glow->color = Lerp(kLowFlame, kHighFlame, 0.5f + 0.15f * std::sin(3.1f * clock));
    }
}

void GhostMerchantAppearance::OnEnable() {
    basePosition = GetTransform().LocalPosition();
    flame = Owner().GetComponentInChildren<GhostLanternFlame>();
    CollectSurfaces(Search::IncludeInactive);
    std::erase_if(surfaces, IsVelvet);
}

void GhostMerchantAppearance::Update() {
    Sample(Time::Now(), false);
}

void GhostMerchantAppearance::Sample(float clock, bool preview) const {
    if (flame) {
        flame->Sample(clock);
    }
    if (floatInPlay) {
        // The bob is added to the stored place and not to the current one, so it cannot build up
        // into a drift.
        GetTransform().SetLocalPosition(basePosition + kUp * (kBobHeight * std::sin(kBobRate * clock)));
    }
    StandOn(GetTransform());
    SetOnSurfaces("_PreviewTime", preview ? clock : 0);
    SetOnSurfaces("_Haunt", haunt);
    if (spectral) {
        SetOnSurfaces("_GhostAmount", ghostStrength);
        SetOnSurfaces("_Opacity", OpacityFor(ghostStrength));
    }
}

void MerchantOriginalPreview::OnEnable() {
    CollectSurfaces(Search::IncludeInactive);
    Apply();
}

void MerchantOriginalPreview::Apply() const {
    // Without a figure there are no feet to fade towards, so nothing is written at all.
    if (!characterRoot) {
        return;
    }
    StandOn(*characterRoot);
    SetOnSurfaces("_Haunt", GhostMerchantAppearance::kVisitHaunt);
    SetOnSurfaces("_GhostAmount", GhostMerchantAppearance::kVisitStrength);
    SetOnSurfaces("_Opacity", OpacityFor(GhostMerchantAppearance::kVisitStrength));
    SetOnSurfaces("_PreviewTime", Time::Now());
    SetOnSurfaces("_Clock", Time::Now());
}

}  // namespace Quorvane

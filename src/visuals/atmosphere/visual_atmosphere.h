#pragma once

#include "engine/render/volume.h"
#include "workshop/workshop.h"

namespace Quorvane {

class RodedFeverPresentation;

/// The air of the workshop: its grain and glow, the colours of its lamps, its reflections, and the haze and ash at the
/// furnace. At the anvil the lens kicks for a great success and breathes with a fever.
class RodedVisualAtmosphere final : public Component {
public:
    static constexpr int kPriority = 190;

    void Initialize(Workshop& owner);

    float Distortion() const { return volume->OwnProfile().lensDistortion.intensity.value_or(0); }
    float BloomIntensity() const { return volume->OwnProfile().bloom.intensity.value_or(0); }

    void LateUpdate() override;
    void OnEnable() override { ShowRoot(true); }
    void OnDisable() override { ShowRoot(false); }
    void OnDestroy() override;

private:
    void ShowRoot(bool shown) const;
    void AddVolume();
    void RetintLamps();
    void AddReflection() const;
    void AddHeatShimmer() const;
    void AddAshPlume() const;

    Handle<Workshop> room;
    Handle<RodedFeverPresentation> fever;
    Subscription strikes;
    Handle<Transform> root;
    Handle<Volume> volume;
    std::vector<std::pair<Handle<Light>, Color>> originalLampColors;
    float baseBloom = 0;
    float strikeAge = kInfinity;
    bool previousColorTexture = false;
};

}  // namespace Quorvane

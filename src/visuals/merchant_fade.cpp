/*
 * Gives the renderers below its object their own copies of their materials, notes how bright each
 * light is, and then scales both by a single visibility. Prepare fills the lists that
 * SetVisibility works through, so it comes first; a second run would list everything twice.
 */
#include "visuals/merchant_fade.h"

#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

// The game's other shaders fade by themselves, with "_Visibility".
std::shared_ptr<Material> FadingCopy(const Material& source) {
    std::shared_ptr<Material> copy = source.Copy();
    const std::string_view shader = copy->ShaderName();
    if (shader == "Quorvane/Merchant/MaterialSurface" || shader == kLitShader || shader == kUnlitShader) {
        copy->MakeTransparent();
    }
    return copy;
}

// The base alpha is read from the material and never from the block, so repeated calls do not
// compound: 0.8 at half visibility gives 0.4 each time.
void Fade(PropertyBlock& block, const Material& material, float value) {
    block.SetFloat("_Visibility", value);
    if (!material.Has("_Visibility") && material.Has("_BaseColor")) {
        const Color base = material.GetColor("_BaseColor");
        block.SetColor("_BaseColor", base.WithAlpha(base.a * value));
    }
}

}  // namespace

void RodedMerchantFade::Prepare() {
    for (Light* light : Owner().GetComponentsInChildren<Light>()) {
        lights.push_back({light, light->intensity});
    }
    std::unordered_map<std::shared_ptr<Material>, std::shared_ptr<Material>> copies;
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) {
        for (std::shared_ptr<Material>& material : renderer->materials) {
            // Renderers that shared a material go on sharing its one copy. An empty slot stays
            // empty.
            std::shared_ptr<Material>& copy = copies[material];
            if (material && !copy) {
                copy = FadingCopy(*material);
            }
            material = copy;
        }
        surfaces.emplace_back(renderer);
    }
    SetVisibility(1);
}

void RodedMerchantFade::SetVisibility(float value) const {
    for (const Handle<Renderer> surface : surfaces) {
        // The handle is tested because a renderer may have been destroyed since Prepare.
        for (std::size_t slot = 0; surface && slot < surface->materials.size(); ++slot) {
            if (const std::shared_ptr<Material>& material = surface->materials[slot]) {
                Fade(surface->Properties(slot), *material, value);
            }
        }
    }
    for (const Lamp& lamp : lights) {
        if (lamp.light) {
            // Scaled from the noted brightness, so a light taken down to 0 can come back.
            lamp.light->intensity = lamp.brightness * value;
        }
    }
}

}  // namespace Quorvane

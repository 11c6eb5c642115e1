/*
 * Chooses between two kinds of outline for a camera. With outlines on and anime lighting off,
 * solid surfaces registered with the scene look are drawn again with the hull material. With both
 * on, edge detection takes over, so the two features never answer for the same camera state.
 * `TakesInk` decides for one submesh at a time, from its material and the renderer's property
 * overrides.
 */
#include "look/ink_outline.h"

#include <algorithm>

#include "engine/core/strings/utf8.h"
#include "engine/render/pipeline/render_frame.h"
#include "engine/render/renderer.h"
#include "look/scene_look.h"

namespace Quorvane {
namespace {

// Each word is sought anywhere in a shader's name, so a short one rules out every shader whose
// name contains it.
constexpr std::array<std::string_view, 7> kInklessShaders{
    "DorezoDragonEye", "SilhouetteDepth", "Interaction", "Text", "Font", "Particles", "Flame"};
constexpr float kFullyVisible = 0.999f;

const PropertyName kVisibility = "_Visibility";
const PropertyName kAlphaTest = kAlphaTestKeyword;
const std::array<PropertyName, 4> kInklessSwitches{"_Transparent", "_Surface", "_AlphaClip", "_Unlit"};

template <class Values>
bool IsFading(const Values& values) {
    // Values without `_Visibility` count as fully visible. 0.5 is fading, while 0.9995 is not.
    return values.Has(kVisibility) && values.GetFloat(kVisibility) < kFullyVisible;
}

bool IsSolidSurface(const Material& material) {
    const auto inShaderName = [&](std::string_view word) { return Utf8::Contains(material.ShaderName(), word); };
    const auto isOn = [&](PropertyName property) { return material.GetFloat(property) > 0.5f; };
    // The shader is tested first, so its name is asked for only when there is one.
    return material.shader && material.Queue() <= RenderQueue::kLastOpaque && !Utf8::Contains(material.name, "INK") &&
           !material.HasKeyword(kAlphaTest) && !IsFading(material) &&
           std::ranges::none_of(kInklessShaders, inShaderName) && std::ranges::none_of(kInklessSwitches, isOn);
}

}  // namespace

bool ReroroOutlineFeature::TakesInk(const Renderer& renderer, std::size_t submesh) {
    // An index past the last material gives null, and such a submesh takes no ink.
    const Material* material = submesh < renderer.materials.size() ? renderer.materials[submesh].get() : nullptr;
    // A fade can be set on the material, on the whole renderer or on this submesh alone, and any
    // one of them is enough to keep the ink off.
    return material && IsSolidSurface(*material) && !IsFading(renderer.Properties()) &&
           !IsFading(renderer.Properties(submesh));
}

void ReroroOutlineFeature::OnCreate() {
    pass.material = Material::Create("Hidden/Quorvane/ReroroOutline");
}

void ReroroOutlineFeature::AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) {
    if (pass.material && ReroroSceneLook::OutlineEnabledForCamera(&camera) &&
        !ReroroSceneLook::AnimeEnabledForCamera(&camera)) {
        passes.push_back(&pass);
    }
}

void ReroroOutlineFeature::OutlinePass::Draw(RenderFrame& frame) {
    const ReroroSceneLook::RendererSet& registered = ReroroSceneLook::GetOutlineRenderers(&frame.camera);
    drawItems.Clear();
    for (const DrawItem& item : frame.visible) {
        if (registered.contains(item.renderer) && TakesInk(*item.renderer, item.submesh)) {
            drawItems.AddOverridden(item, *material);
        }
    }
    drawItems.SortOpaque({});
    drawItems.Draw(frame.device, kForwardPass);
}

void RodedAnimeEdgeDetection::AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) {
    if (ReroroSceneLook::AnimeEnabledForCamera(&camera) && ReroroSceneLook::OutlineEnabledForCamera(&camera)) {
        EdgeDetection::AddRenderPasses(camera, passes);
    }
}

}  // namespace Quorvane

/*
 * Draws pen lines in two passes for a game camera with an active style. When the passes are
 * gathered, the style's values go into the composite material, and the info pass gets its fallback
 * and layers. The info pass sorts the visible opaque items into two lists and draws them into two
 * colour targets and a depth target. The composite then reads the colour targets together with
 * copies of the scene's depth and colour.
 */
#include "look/illustration_outline.h"

#include "engine/render/pipeline/render_frame.h"
#include "engine/scene/transform.h"
#include "look/illustration_style.h"

namespace Quorvane::inline Rendering {
namespace {

constexpr std::string_view kInfoPass = "OstrelInfo";

// The composite finds the info pass's targets by their names, which are also those of its samplers.
constexpr std::string_view kInfoTarget = "_OstrelInfo";
constexpr std::string_view kSurfaceTarget = "_OstrelSurface";

}  // namespace

void OstrelOutlineFeature::OnCreate() {
    compositePass.material = Material::Create("Hidden/Quorvane/IllustrationOutline");
    opaqueInfoMaterial = Material::Create("Hidden/Quorvane/IllustrationOpaqueInfo");
}

void OstrelOutlineFeature::AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) {
    const OstrelIllustrationStyle* style = OstrelIllustrationStyle::For(camera);
    if (camera.kind != Camera::Kind::Game || !style || !compositePass.material) {
        return;
    }
    // A null material switches the fallback off. The pass keeps only a raw pointer, so
    // `opaqueInfoMaterial` must stay alive until the pass has drawn.
    infoPass.Setup(includeOpaqueFallback ? opaqueInfoMaterial.get() : nullptr, outlineLayers);
    style->Publish(*compositePass.material);
    passes.push_back(&infoPass);
    passes.push_back(&compositePass);
}

void OstrelOutlineFeature::InfoPass::Setup(const Material* opaqueMaterial, RenderLayers layers) {
    fallbackMaterial = opaqueMaterial;
    layerMask = layers;
}

void OstrelOutlineFeature::InfoPass::Draw(RenderFrame& frame) {
    Collect(frame.visible);
    // The order here gives the clears below their indices: 0 is the info target and 1 the surface
    // target.
    frame.device.Bind({frame.Target(kInfoTarget).get(), frame.Target(kSurfaceTarget).get(),
                       frame.Target("_OstrelInfoDepth", Texture::Format::DepthStencil).get()});
    frame.device.ClearColor(kClear, 0);
    frame.device.ClearColor(kWhite, 1);
    frame.device.ClearDepth();
    for (DrawList* list : {&fallback, &own}) {
        list->SortOpaque(frame.camera.GetTransform().Position());
        list->Draw(frame.device, kInfoPass);
    }
}

// What has a pass of its own would cover its fallback pixel for pixel, so it is drawn only once.
void OstrelOutlineFeature::InfoPass::Collect(std::span<const DrawItem> visible) {
    // The lists are members and outlive the frame, so without this the items of the last draw
    // would come again.
    own.Clear();
    fallback.Clear();
    for (const DrawItem& item : visible) {
        const Material& material = *item.material;
        if (!HasLayer(layerMask, item.layer) || material.Queue() > RenderQueue::kLastOpaque) {
            continue;
        }
        if (material.shader->FindPass(kInfoPass)) {
            own.Add(item);
        } else if (fallbackMaterial && material.Queue() < RenderQueue::kCutout) {
            // From `kCutout` up, a material without an info pass of its own goes into neither
            // list.
            fallback.AddOverridden(item, *fallbackMaterial);
        }
    }
}

void OstrelOutlineFeature::CompositePass::Draw(RenderFrame& frame) {
    // The size is kept in floats for the divisions below: at 1920 by 1080 they give about 0.00052
    // and 0.00093, where whole numbers would give 0.
    const Vector2 size{static_cast<float>(frame.Width()), static_cast<float>(frame.Height())};
    material->SetVector("_OstrelInfoSize", {size.x, size.y, 1 / size.x, 1 / size.y});
    material->SetVector("_OstrelNearFar", {frame.camera.nearPlane, frame.camera.farPlane, 0, 0});
    material->SetTexture(kInfoTarget, frame.Target(kInfoTarget));
    material->SetTexture(kSurfaceTarget, frame.Target(kSurfaceTarget));
    material->SetTexture("_OstrelSceneDepth", frame.CopyDepth("_OstrelSceneDepth"));
    frame.device.DrawScreen(*material, frame.CopyColor("_OstrelOutlineSource"));
}

}  // namespace Quorvane::inline Rendering

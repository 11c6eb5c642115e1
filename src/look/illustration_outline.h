#pragma once

#include "engine/render/camera.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/render_feature.h"
#include "quorvane.h"

namespace Quorvane::inline Rendering {

/// Pen lines and a colour grade, for each camera that has an `OstrelIllustrationStyle`. One pass draws the normals and
/// materials of the opaque scene into targets of its own, and another draws lines where those or the depth change.
class OstrelOutlineFeature final : public RenderFeature {
public:
    /// Whether things whose shaders have no "OstrelInfo" pass get lines along their creases too.
    bool includeOpaqueFallback = true;
    RenderLayers outlineLayers = ~(RenderLayers{1} << 5);
    ENGINE_FIELDS(OstrelOutlineFeature, includeOpaqueFallback, outlineLayers)

    void OnCreate() override;
    void AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) override;

private:
    class InfoPass final : public RenderPass {
    public:
        InfoPass() : RenderPass(RenderPoint::kAfterTransparents) {}
        void Setup(const Material* opaqueMaterial, RenderLayers layers);
        void Draw(RenderFrame& frame) override;

    private:
        void Collect(std::span<const DrawItem> visible);

        const Material* fallbackMaterial = nullptr;
        RenderLayers layerMask = 0;
        DrawList own;
        DrawList fallback;
    };

    struct CompositePass final : RenderPass {
        CompositePass() : RenderPass(RenderPoint::kBeforePostProcessing) {}
        void Draw(RenderFrame& frame) override;

        std::shared_ptr<Material> material;
    };

    std::shared_ptr<Material> opaqueInfoMaterial;
    InfoPass infoPass;
    CompositePass compositePass;
};

}  // namespace Quorvane::inline Rendering

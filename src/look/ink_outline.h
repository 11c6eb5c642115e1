#pragma once

#include "engine/render/edge_detection.h"
#include "engine/render/pipeline/draw_list.h"
#include "quorvane.h"

namespace Quorvane {

/// Ink hulls: the scene look's solid surfaces are drawn once more, swollen and inside out, behind themselves.
class ReroroOutlineFeature final : public RenderFeature {
public:
    /// True for a submesh that is solid and not fading.
    static bool TakesInk(const Renderer& renderer, std::size_t submesh);

    void OnCreate() override;
    void AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) override;

private:
    struct OutlinePass final : RenderPass {
        OutlinePass() : RenderPass(RenderPoint::kAfterOpaques) {}
        void Draw(RenderFrame& frame) override;

        std::shared_ptr<Material> material;
        DrawList drawItems;
    };

    OutlinePass pass;
};

/// The outline that goes with anime lighting, in the place of the hulls.
class RodedAnimeEdgeDetection final : public EdgeDetection {
public:
    void AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) override;
};

}  // namespace Quorvane

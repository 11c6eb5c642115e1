#pragma once

#include "engine/render/materials/material.h"
#include "engine/render/render_feature.h"

namespace Engine {

/// Draws lines along the outlines and creases of opaque things, which it finds in the depth buffer.
class EdgeDetection : public RenderFeature {
public:
    /// Its alpha is the strength of the lines.
    Color color = kBlack;

    /// In pixels of a picture that is 720 tall.
    float thickness = 1;

    /// An outline is a step of this share of the distance. A crease is a change of slope by this much.
    float depthThreshold = 0.02f;
    float creaseThreshold = 0.7f;
    ENGINE_FIELDS(EdgeDetection, color, thickness, depthThreshold, creaseThreshold)

    void AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) override;

private:
    struct Pass final : RenderPass {
        Pass() : RenderPass(RenderPoint::kAfterOpaques) {}
        void Draw(RenderFrame& frame) override;

        std::shared_ptr<Material> material;
    };

    Pass pass;
};

}  // namespace Engine

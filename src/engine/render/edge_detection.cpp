/*
 * Sets up a full-screen pass that draws the edge material over the picture, reading a copy of the
 * depth.
 */
#include "engine/render/edge_detection.h"

#include "engine/render/camera.h"
#include "engine/render/pipeline/render_frame.h"

namespace Engine {

void EdgeDetection::AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) {
    if (!pass.material) {
        pass.material = Material::Create("Engine/EdgeDetection");
    }
    if (pass.material) {
        pass.material->SetColor("_Color", color);
        pass.material->SetFloat("_Thickness", thickness);
        pass.material->SetFloat("_DepthThreshold", depthThreshold);
        pass.material->SetFloat("_CreaseThreshold", creaseThreshold);
        // The height of the view at distance 1, about 1.155 for 60 degrees.
        pass.material->SetFloat("_ViewHeight", 2 * std::tan(camera.fieldOfView / 2 * kDegreesToRadians));
        // The list gets a pointer to a member, so this feature must outlive its use.
        passes.push_back(&pass);
    }
}

void EdgeDetection::Pass::Draw(RenderFrame& frame) {
    frame.device.DrawScreen(*material, frame.CopyDepth("Edge depth"));
}

}  // namespace Engine

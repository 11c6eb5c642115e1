#pragma once

#include "engine/render/pipeline/joined_meshes.h"
#include "engine/render/pipeline/post_processor.h"
#include "engine/render/pipeline/scene_lights.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/static_batch.h"
#include "engine/render/render_feature.h"

namespace Engine {

/// Draws what one camera sees: shadows, opaque things, transparent things and post-processing, with the passes of the
/// render features between them.
class CameraPainter {
public:
    CameraPainter(Device& device, TargetPool& pool) : device(device), pool(pool) {}

    void Draw(const Camera& camera, const PictureOutput& output);

    /// Draws the renderers and nothing else, in view or not and shown or not, as the camera would, into a picture that
    /// nobody sees. The driver then has compiled and uploaded what later pictures of them need.
    void Prepare(const Camera& camera, std::span<Renderer* const> renderers, const PictureOutput& output);

private:
    TargetDescription SceneTarget(const Camera& camera, const PictureOutput& output) const;
    void Cull(const Camera& camera);
    void AddShown(const Camera& camera, const Frustum& view);
    void AddRenderer(Renderer& renderer, const Camera& camera, const Frustum& view);
    void SortVisible(Vector3 eye);
    void QueuePasses(const Camera& camera);
    void PublishCamera(const RenderFrame& frame);
    void DrawBackground(const Camera& camera, const PictureOutput& output);
    void DrawScene(RenderFrame& frame);
    void CopyOpaqueScene(const RenderFrame& frame);
    void RunPasses(RenderFrame& frame, int from, int to);

    Device& device;
    TargetPool& pool;
    StaticBatch staticBatch;
    SceneLights lights;
    ShadowMap shadows;
    PostProcessor post;
    Material sky{nullptr};
    std::vector<Renderer*> enabled;
    std::vector<DrawItem> visible;
    DrawList opaque;
    JoinedMeshes joined;
    DrawList transparent;
    std::vector<RenderPass*> passes;

    /// While preparing: nothing is culled, and only these are drawn, whether they are shown or not.
    bool preparing = false;
    std::span<Renderer* const> prepared;
};

}  // namespace Engine

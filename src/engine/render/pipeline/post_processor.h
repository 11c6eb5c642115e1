#pragma once

#include "engine/render/pipeline/render_frame.h"
#include "engine/render/volume.h"

namespace Engine {

/// Where a camera's picture ends up.
struct PictureOutput {
    /// Null for the window.
    const Texture* target = nullptr;
    Rect area;

    /// The background's alpha is kept, and no time is spared on the edges.
    bool isPhotograph = false;
};

/// Takes the linear scene to the screen. Bloom has a short chain of small targets; all else is one full-screen pass.
class PostProcessor {
public:
    void Run(const RenderFrame& frame, TargetPool& pool, const PictureOutput& output, bool smoothEdges);

private:
    std::shared_ptr<Texture> DrawBloom(Device& device, TargetPool& pool, const std::shared_ptr<Texture>& scene,
                                       const Bloom& settings);
    void SetEffects(const VolumeProfile& effects);

    Material bloom{nullptr};
    Material finish{nullptr};
    std::vector<std::shared_ptr<Texture>> chain;
};

}  // namespace Engine

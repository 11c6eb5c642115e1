#pragma once

#include <vector>

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class RenderFrame;

/// The points of a picture at which passes run. Any number between them will do as well.
namespace RenderPoint {
inline constexpr int kBeforeOpaques = 250;
inline constexpr int kAfterOpaques = 300;
inline constexpr int kBeforeTransparents = 450;
inline constexpr int kAfterTransparents = 500;
inline constexpr int kBeforePostProcessing = 550;
}  // namespace RenderPoint

/// Drawing that a feature adds to a picture. Passes at one point run in the order they were added.
class RenderPass {
public:
    explicit RenderPass(int point) : point(point) {}
    virtual ~RenderPass() = default;

    int Point() const { return point; }

    virtual void Draw(RenderFrame& frame) = 0;

private:
    int point;
};

/// While it is enabled, anywhere in the scene, it is asked for its passes before each camera draws.
class RenderFeature : public Component, public Roster<RenderFeature> {
public:
    /// The feature keeps its passes, and appends those that this camera needs.
    virtual void AddRenderPasses(const Camera& camera, std::vector<RenderPass*>& passes) = 0;
};

}  // namespace Engine

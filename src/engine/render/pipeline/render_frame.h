#pragma once

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/target_pool.h"

namespace Engine {

class Camera;

/// One camera's picture while it is being drawn: what a render pass has to work with. The scene's colour and depth are
/// bound when a pass begins.
class RenderFrame {
public:
    RenderFrame(const Camera& camera, Device& device, TargetPool& pool, const TargetDescription& sceneColor);

    const Camera& camera;
    Device& device;

    /// What the camera sees, in no particular order.
    std::span<const DrawItem> visible;

    int Width() const { return color->Width(); }
    int Height() const { return color->Height(); }

    /// A target of the picture's size, with one sample. The same name gives the same target for the whole picture.
    std::shared_ptr<Texture> Target(std::string_view name, Texture::Format format = Texture::Format::HalfFloat) const;

    void BindScene() const;

    /// These copy the scene as it stands into a target, and bind the scene again.
    std::shared_ptr<Texture> CopyColor(std::string_view name) const { return Copy(color, name); }
    std::shared_ptr<Texture> CopyDepth(std::string_view name) const { return Copy(depth, name); }

    /// The scene's colour in a form that can be sampled, once nothing more is drawn into it.
    std::shared_ptr<Texture> FinishedColor() const;

private:
    std::shared_ptr<Texture> Copy(const std::shared_ptr<Texture>& source, std::string_view name) const;

    TargetPool& pool;
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> depth;
};

}  // namespace Engine

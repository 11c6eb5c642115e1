/*
 * Draws a picture's colour and depth targets from the pool, and hands out further targets of the
 * same size. Copies of the scene go through one helper, which binds the scene again.
 */
#include "engine/render/pipeline/render_frame.h"

namespace Engine {

// Width() and Height() read `color`, so it must stay declared before `depth`, whose size comes
// from them.
RenderFrame::RenderFrame(const Camera& camera, Device& device, TargetPool& pool, const TargetDescription& sceneColor)
    : camera(camera),
      device(device),
      pool(pool),
      color(pool.Get(sceneColor)),
      depth(pool.Get({"Scene depth", Width(), Height(), Texture::Format::DepthStencil, sceneColor.samples})) {}

std::shared_ptr<Texture> RenderFrame::Target(std::string_view name, Texture::Format format) const {
    return pool.Get({name, Width(), Height(), format});
}

void RenderFrame::BindScene() const {
    device.Bind({.color = color.get(), .depth = depth.get()});
}

std::shared_ptr<Texture> RenderFrame::FinishedColor() const {
    // With one sample no copy is made, and the caller shares the scene's own target.
    return color->Samples() > 1 ? CopyColor("Merged samples") : color;
}

std::shared_ptr<Texture> RenderFrame::Copy(const std::shared_ptr<Texture>& source, std::string_view name) const {
    std::shared_ptr<Texture> copy = Target(name, source->GetFormat());
    device.Copy(source, *copy);
    BindScene();
    return copy;
}

}  // namespace Engine

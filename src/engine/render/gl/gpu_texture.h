#pragma once

#include <optional>

#include "engine/render/gl/gl_object.h"
#include "engine/render/materials/texture.h"

namespace Engine {

/// The GL target of textures of this shape.
unsigned GlTarget(Texture::Shape shape);

class GpuTexture final : public GpuResource {
public:
    /// Brings the device's copy up to date and binds it to the active texture unit.
    static void Bind(const Texture& texture);

    /// Makes `texture` an attachment of a bound framebuffer. Null leaves the attachment empty.
    static void Attach(unsigned framebuffer, unsigned attachment, const Texture* texture);

    explicit GpuTexture(const Texture& texture);

private:
    void Allocate(const Texture& texture) const;
    void ApplySampling(const Texture& texture);

    GlObject object;
    std::optional<std::pair<Texture::Filter, Texture::Wrap>> sampling;
};

}  // namespace Engine

/*
 * Holds the GL copy of a texture: a renderbuffer if it has several samples, else a texture object.
 * The constructor allocates it and uploads what bytes there are. `Bind` makes it ready for
 * sampling by sending the rows changed since and setting filter and wrap where they differ.
 * `Attach` makes it a target of the bound framebuffer and does neither of these.
 */
#include "engine/render/gl/gpu_texture.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

struct GlFormat {
    GLint internal;
    GLenum channels;
    GLenum type;
};

// In the order of `Texture::Format`.
constexpr std::array<GlFormat, 5> kFormats{{
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
    {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
}};

const GlFormat& FormatOf(const Texture& texture) {
    return kFormats[static_cast<std::size_t>(texture.GetFormat())];
}

// Null for a render target.
const std::uint8_t* Row(const Texture& texture, int row) {
    const std::span<const std::uint8_t> bytes = texture.Bytes();
    // The layers lie one after another, so rows are counted through all of them. With 384 bytes, a
    // height of 4 and 6 layers, a row has 384 / 24 = 16 bytes, and row 4, the first of the second
    // layer, starts at byte 64.
    return bytes.empty() ? nullptr : bytes.data() + std::ssize(bytes) / (texture.Height() * texture.Layers()) * row;
}

void DescribeChannels(Texture::Format format) {
    // The one stored channel is read as alpha, with red, green and blue at 1.
    if (format == Texture::Format::Coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (format == Texture::Format::ShadowDepth) {
        // Lets a `sampler2DShadow` give the result of a depth comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

}  // namespace

unsigned GlTarget(Texture::Shape shape) {
    constexpr std::array<GLenum, 3> kTargets{GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_3D};
    return kTargets[static_cast<std::size_t>(shape)];
}

GpuTexture::GpuTexture(const Texture& texture)
    : object(texture.Samples() > 1 ? GlObject::Kind::Renderbuffer : GlObject::Kind::Texture) {
    if (texture.Samples() > 1) {
        glBindRenderbuffer(GL_RENDERBUFFER, object.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture.Samples(),
                                         static_cast<GLenum>(FormatOf(texture).internal), texture.Width(),
                                         texture.Height());
    } else {
        Allocate(texture);
        DescribeChannels(texture.GetFormat());
    }
    // The upload took in all rows, so none are left for `Bind` to send.
    texture.changedTo = 0;
}

void GpuTexture::Bind(const Texture& texture) {
    // This must come before `changedTo` is read, since making the copy resets it.
    GpuTexture& gpu = Resident<GpuTexture>(texture.gpu, texture);
    glBindTexture(GlTarget(texture.GetShape()), gpu.object.Name());
    // Rows from 8 up to 12 give 12 - 8 = 4 rows to send. `changedTo` is then 0, and the next call
    // gets 0 - 8, which sends nothing.
    if (const int rows = std::exchange(texture.changedTo, 0) - texture.changedFrom; rows > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.changedFrom, texture.Width(), rows, FormatOf(texture).channels,
                        FormatOf(texture).type, Row(texture, texture.changedFrom));
        // Makes `ApplySampling` run below, which builds the mipmaps again from the new rows.
        gpu.sampling.reset();
    }
    if (gpu.sampling != std::pair(texture.filter, texture.wrap)) {
        gpu.ApplySampling(texture);
    }
}

// `framebuffer` is a binding target of GL, not a name. A null texture detaches what was there, as
// the name 0 does in GL.
void GpuTexture::Attach(unsigned framebuffer, unsigned attachment, const Texture* texture) {
    const GLuint name = texture ? Resident<GpuTexture>(texture->gpu, *texture).object.Name() : 0;
    if (texture && texture->Samples() > 1) {
        glFramebufferRenderbuffer(framebuffer, attachment, GL_RENDERBUFFER, name);
    } else {
        glFramebufferTexture2D(framebuffer, attachment, GL_TEXTURE_2D, name, 0);
    }
}

void GpuTexture::Allocate(const Texture& texture) const {
    const auto [internal, channels, type] = FormatOf(texture);
    const int width = texture.Width();
    const int height = texture.Height();
    glBindTexture(GlTarget(texture.GetShape()), object.Name());
    if (texture.GetShape() == Texture::Shape::Volume) {
        glTexImage3D(GL_TEXTURE_3D, 0, internal, width, height, texture.Layers(), 0, channels, type, Row(texture, 0));
        return;
    }
    // GL numbers the six faces of a cube in a row, so layer 2 goes to the positive y face. Its
    // bytes start at row 2 * height.
    const int first = texture.GetShape() == Texture::Shape::Cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : GL_TEXTURE_2D;
    for (int layer = 0; layer < texture.Layers(); ++layer) {
        glTexImage2D(static_cast<GLenum>(first + layer), 0, internal, width, height, 0, channels, type,
                     Row(texture, layer * height));
    }
}

void GpuTexture::ApplySampling(const Texture& texture) {
    constexpr std::array<GLint, 3> kShrinking{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    const GLenum target = GlTarget(texture.GetShape());
    sampling = {texture.filter, texture.wrap};
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, kShrinking[static_cast<std::size_t>(texture.filter)]);
    // GL has no mipmapped filter for enlarging, so `Mipmapped` is linear here.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, axis, texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // `Allocate` fills level 0 alone. Without the smaller levels GL would treat a texture with
    // this filter as incomplete.
    if (texture.filter == Texture::Filter::Mipmapped) {
        glGenerateMipmap(target);
    }
}

}  // namespace Engine

#include "engine/render/gl/device.h"

#include <bit>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/time.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/shader.h"
#include "engine/render/meshes/mesh_clusters.h"

namespace Engine {
namespace {

const PropertyName kTransparent = kTransparentKeyword;
const PropertyName kSource = "uSource";
const PropertyName kSourceTexel = "uSourceTexel";
const PropertyName kWorldToClip = "uWorldToClip";

// Source and destination factors for colour, then for alpha, in the order of `RenderState::Blend`.
constexpr std::array<std::array<GLenum, 4>, 5> kBlendFactors{{
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
}};

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

RenderState StateFor(const ShaderPass& pass, const Material& material) {
    RenderState state = pass.state;
    if (state.blend == RenderState::Blend::Off && material.HasKeyword(kTransparent)) {
        state.blend = RenderState::Blend::Alpha;
        state.depthWrite = false;
    }
    if (material.twoSided) {
        state.cull = RenderState::Cull::Off;
    }
    return state;
}

bool IsDepth(const Texture& texture) {
    return texture.GetFormat() == Texture::Format::DepthStencil || texture.GetFormat() == Texture::Format::ShadowDepth;
}

Targets TargetsOf(const Texture& texture) {
    return IsDepth(texture) ? Targets{.depth = &texture} : Targets{.color = &texture};
}

void AttachAll(GLenum binding, const GlObject& framebuffer, const Targets& targets) {
    const bool hasStencil = targets.depth && targets.depth->GetFormat() == Texture::Format::DepthStencil;
    glBindFramebuffer(binding, framebuffer.Name());
    GpuTexture::Attach(binding, GL_COLOR_ATTACHMENT0, targets.color);
    GpuTexture::Attach(binding, GL_COLOR_ATTACHMENT1, targets.secondColor);
    GpuTexture::Attach(binding, GL_DEPTH_ATTACHMENT, targets.depth);
    GpuTexture::Attach(binding, GL_STENCIL_ATTACHMENT, hasStencil ? targets.depth : nullptr);
}

// Small enough that the renderer's threads start early, and large enough that each piece fills them.
constexpr int kTrianglesPerHandOver = 5000;

constexpr Matrix4 kIdentity;

// A desktop asks whether a window still answers about this often.
constexpr double kAnswerSeconds = 0.05;

const void* IndexOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

// A welded pass may swell its shape along the normals, as ink hulls do, by far less than this share of the picture.
constexpr float kSwellMargin = 0.1f;

static_assert(std::is_same_v<GLenum, unsigned> && std::is_same_v<GLsizei, int>);

Device::MultiDrawElements FindMultiDraw() {
    return SDL_GL_ExtensionSupported("GL_EXT_multi_draw_arrays") == SDL_TRUE
               ? reinterpret_cast<Device::MultiDrawElements>(SDL_GL_GetProcAddress("glMultiDrawElementsEXT"))
               : nullptr;
}

}  // namespace

Device::Device()
    : name(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
      screenTriangle({.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .submeshes = {{0, 1, 2}}}),
      software(IsSoftware()),
      multiDraw(software ? FindMultiDraw() : nullptr) {
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA16F, GL_SAMPLES, 1, &mostSamples);
    mostSamples = std::max(mostSamples, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glVertexAttrib3f(kNormalAttribute, 0, 0, -1);
    glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
}

bool Device::IsSoftware() const {
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}

void Device::Bind(const Targets& targets) {
    const Texture& any = targets.color ? *targets.color : *targets.depth;
    Bind(targets, {0, 0, static_cast<float>(any.Width()), static_cast<float>(any.Height())});
}

void Device::Bind(const Targets& targets, const Rect& area) {
    if (targets.color || targets.depth) {
        constexpr std::array<GLenum, 2> kAttachments{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        AttachAll(GL_DRAW_FRAMEBUFFER, drawFramebuffer, targets);
        glDrawBuffers(targets.secondColor ? 2 : 1, kAttachments.data());
    } else {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    }
    glViewport(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
}

void Device::ClearColor(Color numbers, int attachment) {
    Apply({});
    glClearBufferfv(GL_COLOR, attachment, &numbers.r);
}

void Device::ClearDepth() {
    Apply({});
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::Copy(const std::shared_ptr<Texture>& from, const Texture& to) {
    Bind(TargetsOf(to));

    // A software renderer transfers pixels on this thread, once all that comes before is drawn; as a draw, the copy
    // is one more piece of work for its threads, and this one goes on.
    if (software && from->Samples() == 1 && !IsDepth(*from)) {
        copier.shader = copier.shader ? copier.shader : Shader::Find("Engine/Copy");
        DrawScreen(copier, from);
        return;
    }
    AttachAll(GL_READ_FRAMEBUFFER, readFramebuffer, TargetsOf(*from));
    glBlitFramebuffer(0, 0, from->Width(), from->Height(), 0, 0, to.Width(), to.Height(),
                      IsDepth(*from) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::Copy(const Texture& from, const Texture& to, const Rect& area) {
    AttachAll(GL_READ_FRAMEBUFFER, readFramebuffer, TargetsOf(from));
    Bind(TargetsOf(to));
    const auto x0 = static_cast<GLint>(area.x);
    const auto y0 = static_cast<GLint>(area.y);
    const auto x1 = static_cast<GLint>(area.MaxX());
    const auto y1 = static_cast<GLint>(area.MaxY());
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1,
                      IsDepth(from) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Device::Read(const Texture& texture) {
    Image image(texture.Width(), texture.Height());
    AttachAll(GL_READ_FRAMEBUFFER, readFramebuffer, TargetsOf(texture));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

void Device::AnswerWhileBusy(std::function<void()> call) {
    answer = std::move(call);
}

void Device::Draw(const DrawCall& call) {
    if (answer && Time::WallSeconds() - answered >= kAnswerSeconds) {
        answer();
        answered = Time::WallSeconds();
    }
    const Material& material = call.material;
    const ShaderPass* pass = material.shader ? material.shader->FindPass(call.passTag) : nullptr;
    if (!pass || call.range.count == 0 || !material.PassEnabled(call.passTag)) {
        return;
    }
    const RenderState wanted = StateFor(*pass, material);
    const ValueSources sources{{call.submeshValues, call.rendererValues, &material.Values(), &material.shader->defaults,
                                &values, &Graphics::Globals()}};
    GpuProgram* program = GpuProgram::For(*pass, material, sources, wanted.blend != RenderState::Blend::Off);
    if (!program || !GpuMesh::Bind(call.mesh, pass->welded)) {
        return;
    }
    program->Use(sources);
    if (call.lights && program->TakesPointLights()) {
        program->SetPointLights(call.lights->LightsFor(call.bounds));
    }
    Apply(wanted);
    const MeshClusters* clusters = multiDraw && call.matrices.empty() ? call.mesh.Clusters() : nullptr;
    if (!clusters) {
        Submit(call.range, call.matrices.empty() ? std::span(&kIdentity, 1) : call.matrices);
        return;
    }
    runs.clear();
    clusters->Visible(call.range, Frustum(values.GetMatrix(kWorldToClip), pass->welded ? kSwellMargin : 0), runs);

    // A draw of nothing would leave the driver to ready itself for these states the first time that one shows.
    if (runs.empty()) {
        runs.push_back({call.range.first, std::min(call.range.count, 3u)});
    }
    Submit(runs);
}

void Device::DrawScreen(const Material& material, const std::shared_ptr<Texture>& source, std::string_view passTag) {
    values.SetTexture(kSource, source);
    if (source) {
        values.SetVector(kSourceTexel,
                         {1 / static_cast<float>(source->Width()), 1 / static_cast<float>(source->Height()), 0, 0});
    }
    Draw({.mesh = screenTriangle, .range = screenTriangle.SubmeshRange(0), .material = material, .passTag = passTag});
}

void Device::Finish() const {
    glFinish();
}

void Device::Apply(const RenderState& wanted) {
    if (std::exchange(state, wanted) == wanted) {
        return;
    }
    const auto& factors = kBlendFactors[static_cast<std::size_t>(wanted.blend)];
    Switch(GL_BLEND, wanted.blend != RenderState::Blend::Off);
    glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
    Switch(GL_CULL_FACE, wanted.cull != RenderState::Cull::Off);
    glCullFace(wanted.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);
    glDepthFunc(wanted.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(wanted.depthWrite);
    glColorMask(wanted.colorWrite, wanted.colorWrite, wanted.colorWrite, wanted.colorWrite);
    const bool marks = wanted.stencil == RenderState::Stencil::Mark;
    Switch(GL_STENCIL_TEST, wanted.stencil != RenderState::Stencil::Off);
    glStencilFunc(marks ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

// Every draw reads its matrices from the instance buffer, a single one too. A software renderer builds its vertex
// fetch for the way the attributes are fed, so a matrix given as a constant value would cost a second build the
// first time the same thing is drawn several at once, in the middle of play.
void Device::UseMatrices(std::span<const Matrix4> matrices) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size_bytes()), matrices.data(), GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint attribute = kMatrixAttribute + column;
        glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(Matrix4), IndexOffset(column * sizeof(Vector4)));
        glVertexAttribDivisor(attribute, 1);
        glEnableVertexAttribArray(attribute);
    }
    glFrontFace(matrices.front().Mirrors() ? GL_CCW : GL_CW);
}

void Device::Submit(IndexRange range, std::span<const Matrix4> matrices) {
    UseMatrices(matrices);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            IndexOffset(range.first * sizeof(std::uint32_t)), static_cast<GLsizei>(matrices.size()));
    Count(static_cast<int>(range.count / 3 * matrices.size()));
}

// Runs of a mesh whose vertices are in the world, as one call.
void Device::Submit(std::span<const IndexRange> ranges) {
    UseMatrices(std::span(&kIdentity, 1));
    runCounts.clear();
    runStarts.clear();
    int drawn = 0;
    for (const IndexRange range : ranges) {
        runCounts.push_back(static_cast<GLsizei>(range.count));
        runStarts.push_back(IndexOffset(range.first * sizeof(std::uint32_t)));
        drawn += static_cast<int>(range.count / 3);
    }
    multiDraw(GL_TRIANGLES, runCounts.data(), GL_UNSIGNED_INT, runStarts.data(), static_cast<GLsizei>(ranges.size()));
    Count(drawn);
}

void Device::Count(int drawn) {
    ++drawCalls;
    triangles += drawn;

    // A software renderer draws nothing of a picture until it is handed the work, at the latest when the target
    // changes; handed it in pieces, its threads draw one piece while this one prepares the next.
    trianglesHeld += drawn;
    if (software && trianglesHeld >= kTrianglesPerHandOver) {
        glFlush();
        trianglesHeld = 0;
    }
}

}  // namespace Engine

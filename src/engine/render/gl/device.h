#pragma once

#include <functional>

#include "engine/core/math/shapes.h"
#include "engine/render/gl/gpu_program.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"

namespace Engine {

/// What is drawn into. With none of them it is the window.
struct Targets {
    const Texture* color = nullptr;
    const Texture* secondColor = nullptr;
    const Texture* depth = nullptr;
};

/// Says which point lights reach a box.
class PointLightSource {
public:
    virtual const PointLights& LightsFor(const Bounds& bounds) = 0;

protected:
    ~PointLightSource() = default;
};

struct DrawCall {
    const Mesh& mesh;
    IndexRange range;
    const Material& material;
    std::string_view passTag = kForwardPass;

    /// One for each instance. They must all mirror or all not. Without any, the vertices are in the world already.
    std::span<const Matrix4> matrices;
    const PropertyBlock* submeshValues = nullptr;
    const PropertyBlock* rendererValues = nullptr;
    PointLightSource* lights = nullptr;
    Bounds bounds;
};

/// The GL state of the current context, in the engine's terms.
class Device {
public:
    /// The call of GL_EXT_multi_draw_arrays, in the types that GL's headers give.
    using MultiDrawElements = void (*)(unsigned mode, const int* counts, unsigned type, const void* const* starts,
                                       int draws);

    Device();

    /// The driver's name for it, and whether that is a renderer which runs on the processor.
    const std::string& Name() const { return name; }
    bool IsSoftware() const;
    int MostSamples() const { return mostSamples; }

    /// The engine's own uniforms: the camera, the lights and so on.
    PropertyBlock& Values() { return values; }

    /// Draws into the whole of the targets, or into `area` of them.
    void Bind(const Targets& targets);
    void Bind(const Targets& targets, const Rect& area);

    /// These clear the whole of what is bound. The numbers go in as they are.
    void ClearColor(Color numbers, int attachment = 0);
    void ClearDepth();

    /// Both must have one size and format. It merges the samples of `from`, and leaves `to` bound.
    void Copy(const std::shared_ptr<Texture>& from, const Texture& to);

    /// The same, for `area` alone, in pixels. It needs no samples.
    void Copy(const Texture& from, const Texture& to, const Rect& area);
    Image Read(const Texture& texture);

    /// Draws nothing if the material's shader has no such pass.
    void Draw(const DrawCall& call);

    /// Runs a pass of a shader that includes "Screen.glsl" over all that is bound.
    void DrawScreen(const Material& material, const std::shared_ptr<Texture>& source = nullptr,
                    std::string_view passTag = kForwardPass);

    /// Waits until all that was asked for has been drawn.
    void Finish() const;

    /// While it is set, `answer` is called before a draw once a twentieth of a second has passed since its last call. A
    /// software renderer compiles inside the draws, and a long run of them would keep the window from answering.
    void AnswerWhileBusy(std::function<void()> answer);

    /// Counted since the last `ResetCounts`.
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }
    void ResetCounts() { drawCalls = triangles = 0; }

private:
    void Apply(const RenderState& wanted);
    void UseMatrices(std::span<const Matrix4> matrices);
    void Submit(IndexRange range, std::span<const Matrix4> matrices);
    void Submit(std::span<const IndexRange> ranges);
    void Count(int drawn);

    std::string name;
    int mostSamples = 1;
    PropertyBlock values;
    std::optional<RenderState> state;
    GlObject drawFramebuffer{GlObject::Kind::Framebuffer};
    GlObject readFramebuffer{GlObject::Kind::Framebuffer};
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    Mesh screenTriangle;
    Material copier{nullptr};
    int drawCalls = 0;
    int triangles = 0;

    /// A software renderer's threads start on the work only once it is handed over.
    bool software = false;
    int trianglesHeld = 0;

    /// Where a mesh is cut into clusters, a software renderer is given only those that may show, as one call.
    MultiDrawElements multiDraw = nullptr;
    std::vector<IndexRange> runs;
    std::vector<int> runCounts;
    std::vector<const void*> runStarts;

    std::function<void()> answer;
    double answered = 0;
};

}  // namespace Engine

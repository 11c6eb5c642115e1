#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/render/materials/property_block.h"

namespace Engine {

struct ResourceFile;

/// Lower queues are drawn first. Up to `kLastOpaque` the order is front to back, and beyond it back to front.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// The names of the engine's own shaders; docs/rendering.md lists their values.
inline constexpr std::string_view kLitShader = "Engine/Lit";
inline constexpr std::string_view kUnlitShader = "Engine/Unlit";

/// The pass that a camera draws, and the one that replaces the plain depth of a shadow.
inline constexpr std::string_view kForwardPass = "Forward";
inline constexpr std::string_view kShadowPass = "ShadowCaster";

/// A value's name with one of these after it is a keyword. The first is on while the value is a texture or its first
/// number is not 0, and the second while that number is below 1.
inline constexpr std::string_view kSetSuffix = "_SET";
inline constexpr std::string_view kPartialSuffix = "_PARTIAL";

/// How the pixels of a pass meet those that are there already.
struct RenderState {
    enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
    enum class Cull { Back, Front, Off };
    enum class Stencil { Off, Mark, Unmarked };

    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    Stencil stencil = Stencil::Off;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;

    bool operator==(const RenderState&) const = default;
};

struct ShaderPass {
    /// The shader's name and the pass's tag, for the log.
    std::string label;
    std::string tag;
    RenderState state;

    /// Vertices at one place count as one, with their mean normal, so that a swollen shape stays closed.
    bool welded = false;
    std::string vertexSource;
    std::string fragmentSource;

    /// The names that the sources test with the preprocessor. No other keyword makes a variant of the pass.
    std::vector<PropertyName> keywords;
    mutable GpuCopy gpu;
};

/// A ".shader" file, as docs/rendering.md describes it. Its name is its resource path. It is compiled when it is first
/// drawn; a pass that does not compile is logged and draws nothing.
struct Shader {
    static constexpr std::array<std::string_view, 1> kExtensions{".shader"};
    static std::shared_ptr<Shader> Decode(const ResourceFile& file);

    /// Null, without a word in the log, when there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);

    std::string name;
    int queue = RenderQueue::kOpaque;

    /// The shader uses nothing of object space, so it may draw from a static batch.
    bool batchable = false;

    /// It samples the copies of the opaque scene, which are made only while such a shader is in view.
    bool readsScene = false;

    /// Its properties, with the values they have until a material sets them.
    PropertyBlock defaults;
    std::map<std::string, std::string, std::less<>> tags;
    std::vector<ShaderPass> passes;

    const ShaderPass* FindPass(std::string_view tag) const;
};

}  // namespace Engine

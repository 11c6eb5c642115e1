#pragma once

#include <span>

#include "engine/render/gl/gl_object.h"
#include "engine/render/materials/material.h"

namespace Engine {

/// Where the values of one draw come from: the first block that has a name holds. Null blocks are passed over.
struct ValueSources {
    std::array<const PropertyBlock*, 6> blocks{};

    const PropertyBlock::Entry* Find(PropertyName name) const;
};

/// The point lights of one draw, as "Engine/Include/Lights.glsl" takes them.
struct PointLights {
    static constexpr std::size_t kMost = 12;

    std::array<Vector4, kMost> places{};
    std::array<Vector4, kMost> colors{};
    int count = 0;

    bool operator==(const PointLights&) const = default;
};

/// One compiled variant of a shader pass.
class GpuProgram {
public:
    /// The variant that the material's keywords and the values choose. Null if it does not compile.
    static GpuProgram* For(const ShaderPass& pass, const Material& material, const ValueSources& values, bool blended);

    /// Throws `std::runtime_error` with the compiler's message.
    GpuProgram(const ShaderPass& pass, const std::string& defines);

    /// Makes it the current program, and sends it the values that have changed since its last draw.
    void Use(const ValueSources& values);

    bool TakesPointLights() const { return lightPlaces >= 0; }
    void SetPointLights(const PointLights& lights);

private:
    struct Uniform {
        PropertyName name;
        int location;
        unsigned type;
        std::optional<Matrix4> sent;
    };

    struct Sampler {
        PropertyName name;
        unsigned target;
    };

    void ListUniforms();

    GlObject program{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;

    /// Each has the texture unit of its index.
    std::vector<Sampler> samplers;
    int lightCount = -1;
    int lightPlaces = -1;
    int lightColors = -1;
    PointLights sentLights;
};

}  // namespace Engine

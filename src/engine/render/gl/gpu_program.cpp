/*
 * Compiles the variants of a shader pass when they are first asked for, and feeds them their
 * values. `GpuProgram::For` finds the pass's `GpuPass`, which turns the keywords into a key and
 * looks up or builds the program for it. The constructor compiles, links and lists the uniforms.
 * At a draw, `Use` makes the program current and sends what differs from the values it sent
 * before. `SetPointLights` has to come after `Use`, as it writes to the current program.
 */
#include "engine/render/gl/gpu_program.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/gl/gpu_texture.h"

namespace Engine {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n"
    "precision mediump sampler3D;\n";

// A longer log is cut to 2047 characters and the closing zero.
std::string InfoLog(GLuint name, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<GLchar, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

// The preamble comes first because `#version` must open the text. `varying` becomes `out` in the
// vertex stage and `in` in the fragment stage, so both can declare their shared variables alike.
void AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& source) {
    const std::string text =
        fmt::format("{}#define varying {}\n{}{}", kPreamble, stage == GL_VERTEX_SHADER ? "out" : "in", defines, source);
    const GLchar* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    // It lasts for as long as the program holds it.
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        throw std::runtime_error(InfoLog(shader, glGetShaderInfoLog));
    }
}

// Empty for a type that is sent as numbers rather than bound as a texture.
std::optional<GLenum> SamplerTarget(GLenum type) {
    switch (type) {
        case GL_SAMPLER_2D:
        case GL_SAMPLER_2D_SHADOW:
            return GL_TEXTURE_2D;
        case GL_SAMPLER_CUBE:
            return GL_TEXTURE_CUBE_MAP;
        case GL_SAMPLER_3D:
            return GL_TEXTURE_3D;
        default:
            return std::nullopt;
    }
}

// Values are kept as matrices whatever the uniform's type, so a vector is read from the first
// numbers of one. Types not named here get the first number, rounded.
void Send(GLint location, GLenum type, const Matrix4& numbers) {
    switch (type) {
        case GL_FLOAT_MAT4:
            return glUniformMatrix4fv(location, 1, GL_FALSE, numbers.Data());
        case GL_FLOAT_VEC4:
            return glUniform4fv(location, 1, numbers.Data());
        case GL_FLOAT_VEC3:
            return glUniform3fv(location, 1, numbers.Data());
        case GL_FLOAT_VEC2:
            return glUniform2fv(location, 1, numbers.Data());
        case GL_FLOAT:
            return glUniform1fv(location, 1, numbers.Data());
        default:
            return glUniform1i(location, RoundToInt(numbers.columns[0].x));
    }
}

// Decides whether a keyword is on.
class Switch {
public:
    // With one of the two suffixes the keyword depends on a value and not on the material. The
    // value's name is the text before the last underscore.
    explicit Switch(PropertyName keyword) : name(keyword) {
        const std::string_view text = keyword.Text();
        if (text.ends_with(kSetSuffix) || text.ends_with(kPartialSuffix)) {
            name = text.substr(0, text.rfind('_'));
            test = text.ends_with(kSetSuffix) ? Test::Set : Test::Partial;
        }
    }

    bool IsOn(const Material& material, const ValueSources& values) const {
        if (test == Test::Keyword) {
            return material.HasKeyword(name);
        }
        const PropertyBlock::Entry* entry = values.Find(name);
        // A value that no block holds turns both kinds of test off, even `Partial`.
        if (!entry) {
            return false;
        }
        const float number = entry->numbers.columns[0].x;
        // `Set` takes a texture or a first number other than 0. `Partial` takes a first number
        // below 1: 0.5 is on, 1 is off.
        return test == Test::Set ? entry->texture || number != 0 : number < 1;
    }

private:
    enum class Test { Keyword, Set, Partial };

    PropertyName name;
    Test test = Test::Keyword;
};

// The variants of one pass that have been asked for.
class GpuPass final : public GpuResource {
public:
    // The pass is held by reference and must outlive this. `switches` keeps the order of
    // `pass.keywords`, which `Defines` relies on when it goes from a bit back to a keyword.
    explicit GpuPass(const ShaderPass& pass) : pass(pass) {
        for (const PropertyName keyword : pass.keywords) {
            switches.emplace_back(keyword);
        }
    }

    GpuProgram* Variant(const Material& material, const ValueSources& values, bool blended) {
        // Blended, with the first and third keywords on, the key is 1 + 2 + 8 = 11.
        std::uint64_t key = blended ? 1 : 0;
        for (std::size_t i = 0; i < switches.size(); ++i) {
            key |= switches[i].IsOn(material, values) ? Bit(i) : 0;
        }
        // The entry is there before the program is compiled. If that fails it stays null, and
        // later calls return null without compiling again.
        const auto [variant, isNew] = variants.try_emplace(key);
        if (isNew) {
            std::unique_ptr<GpuProgram>& program = variant->second;
            Guarded(pass.label, [&] { program = std::make_unique<GpuProgram>(pass, Defines(key)); });
        }
        return variant->second.get();
    }

private:
    // The lowest bit stands for blending.
    static std::uint64_t Bit(std::size_t keyword) { return std::uint64_t{2} << (keyword % 63); }

    std::string Defines(std::uint64_t key) const {
        std::string defines = (key & 1) != 0 ? "#define BLENDED\n" : "";
        for (std::size_t i = 0; i < switches.size(); ++i) {
            if ((key & Bit(i)) != 0) {
                defines += fmt::format("#define {} 1\n", pass.keywords[i].Text());
            }
        }
        return defines;
    }

    const ShaderPass& pass;
    std::vector<Switch> switches;
    std::map<std::uint64_t, std::unique_ptr<GpuProgram>> variants;
};

}  // namespace

// An entry is taken whole: its numbers and its texture come from the same block, and later blocks
// do not fill in what it lacks.
const PropertyBlock::Entry* ValueSources::Find(PropertyName name) const {
    for (const PropertyBlock* block : blocks) {
        if (const PropertyBlock::Entry* entry = block ? block->Find(name) : nullptr) {
            return entry;
        }
    }
    return nullptr;
}

GpuProgram* GpuProgram::For(const ShaderPass& pass, const Material& material, const ValueSources& values,
                            bool blended) {
    // In a new context the `GpuPass` is made afresh, and all its variants are compiled again as
    // they are needed.
    return Resident<GpuPass>(pass.gpu, pass).Variant(material, values, blended);
}

GpuProgram::GpuProgram(const ShaderPass& pass, const std::string& defines) {
    AttachStage(program.Name(), GL_VERTEX_SHADER, defines, pass.vertexSource);
    AttachStage(program.Name(), GL_FRAGMENT_SHADER, defines, pass.fragmentSource);
    glLinkProgram(program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        throw std::runtime_error(InfoLog(program.Name(), glGetProgramInfoLog));
    }
    // `ListUniforms` sets the samplers' units with `glUniform1i`, which acts on the current
    // program.
    glUseProgram(program.Name());
    ListUniforms();
}

void GpuProgram::Use(const ValueSources& values) {
    static constexpr Matrix4 kZeros{{}};
    glUseProgram(program.Name());
    for (Uniform& uniform : uniforms) {
        const PropertyBlock::Entry* entry = values.Find(uniform.name);
        // GL keeps uniforms with their program, so equal numbers need not be sent again. `sent`
        // starts empty, so the first use sends them all. A value that no block has is sent as
        // zeros, or the one from an earlier draw would remain.
        if (const Matrix4& numbers = entry ? entry->numbers : kZeros; uniform.sent != numbers) {
            uniform.sent = numbers;
            Send(uniform.location, uniform.type, numbers);
        }
    }
    for (GLenum unit = GL_TEXTURE0; const Sampler& sampler : samplers) {
        const PropertyBlock::Entry* entry = values.Find(sampler.name);
        // A sampler gets the white texture if its entry is missing, has no texture, or has one of
        // another shape.
        const bool fits = entry && entry->texture && GlTarget(entry->texture->GetShape()) == sampler.target;
        glActiveTexture(unit++);
        GpuTexture::Bind(fits ? *entry->texture : *Texture::White());
    }
}

void GpuProgram::SetPointLights(const PointLights& lights) {
    // A freshly linked program has zeros in its uniforms, just as `sentLights` has. A first draw
    // without lights therefore sends nothing.
    if (lights != sentLights) {
        sentLights = lights;
        glUniform1i(lightCount, lights.count);
        glUniform4fv(lightPlaces, PointLights::kMost, &lights.places[0].x);
        glUniform4fv(lightColors, PointLights::kMost, &lights.colors[0].x);
    }
}

void GpuProgram::ListUniforms() {
    lightCount = glGetUniformLocation(program.Name(), "uPointLightCount");
    lightPlaces = glGetUniformLocation(program.Name(), "uPointLightPlaces");
    lightColors = glGetUniformLocation(program.Name(), "uPointLightColors");
    GLint count = 0;
    glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        std::array<GLchar, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.Name(), index, name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(program.Name(), name.data());
        if (const std::optional<GLenum> target = SamplerTarget(type)) {
            // The unit is the index that the sampler is about to get. `Use` counts units up in the
            // same order, so this is set once and for all.
            glUniform1i(location, static_cast<GLint>(samplers.size()));
            samplers.push_back({name.data(), *target});
        } else if (location != lightCount && location != lightPlaces && location != lightColors) {
            uniforms.push_back({name.data(), location, type, {}});
        }
    }
}

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/render/materials/shader.h"

namespace Engine {

class JsonValue;

/// Keywords of the engine's shaders. A material that has the last one is blended by its alpha and writes no depth,
/// whatever its shader.
inline constexpr std::string_view kEmissionKeyword = "_EMISSION";
inline constexpr std::string_view kAlphaTestKeyword = "_ALPHATEST_ON";
inline constexpr std::string_view kTransparentKeyword = "_SURFACE_TYPE_TRANSPARENT";

/// A shader and the values it is drawn with. Values are held by name, so they outlast a change of shader. Renderers
/// share materials: change a `Copy` unless all of them are meant.
class Material {
public:
    /// A material file is JSON; docs/rendering.md lists its keys.
    static constexpr std::array<std::string_view, 1> kExtensions{".material"};
    static std::shared_ptr<Material> Decode(const ResourceFile& file);

    /// A new material on the named shader, or null when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});

    /// A new material on the standard lit shader. Never null.
    static std::shared_ptr<Material> Lit(Color baseColor = kWhite, std::string name = {});

    explicit Material(std::shared_ptr<Shader> shader, std::string name = {})
        : name(std::move(name)), shader(std::move(shader)) {}

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string name;

    /// Without a shader nothing is drawn.
    std::shared_ptr<Shader> shader;

    /// Draws the back faces too.
    bool twoSided = false;

    /// Empty without a shader.
    std::string_view ShaderName() const;

    void SetFloat(PropertyName property, float value) { values.SetFloat(property, value); }
    void SetVector(PropertyName property, Vector4 value) { values.SetVector(property, value); }
    void SetColor(PropertyName property, Color value) { values.SetColor(property, value); }
    void SetMatrix(PropertyName property, const Matrix4& value) { values.SetMatrix(property, value); }
    void SetTexture(PropertyName property, std::shared_ptr<Texture> value) {
        values.SetTexture(property, std::move(value));
    }

    /// Sets the members of a JSON object. A number is a float, "#RRGGBB" a colour, any other string a texture's path,
    /// and an array a colour if the shader declares one of that name, else a vector. Throws `JsonError`.
    void SetValues(const JsonValue& object);

    /// True when the shader declares the property or the material has been given it.
    bool Has(PropertyName property) const { return Holder(property).Has(property); }

    /// The material's own value, else the shader's default.
    float GetFloat(PropertyName property) const { return Holder(property).GetFloat(property); }
    Vector4 GetVector(PropertyName property) const { return Holder(property).GetVector(property); }
    Color GetColor(PropertyName property) const { return Holder(property).GetColor(property); }
    std::shared_ptr<Texture> GetTexture(PropertyName property) const { return Holder(property).GetTexture(property); }

    /// Only what the material has been given.
    const PropertyBlock& Values() const { return values; }

    /// A keyword starts with an underscore. It is defined for the shader's preprocessor while it is on.
    void SetKeyword(PropertyName keyword, bool on);
    bool HasKeyword(PropertyName keyword) const;

    /// The shader's queue until one is set.
    int Queue() const;
    void SetQueue(int value) { queue = value; }

    /// The material's own tag, else the shader's, else empty.
    std::string_view Tag(std::string_view key) const;
    void SetTag(std::string key, std::string value) { tags[std::move(key)] = std::move(value); }

    bool PassEnabled(std::string_view tag) const;
    void SetPassEnabled(std::string_view tag, bool enabled);

    /// Makes a material of an opaque shader blend by its alpha, in the transparent queue and without a shadow.
    void MakeTransparent();

    bool operator==(const Material&) const = default;

private:
    const PropertyBlock& Holder(PropertyName property) const;

    PropertyBlock values;
    std::vector<PropertyName> keywords;
    std::optional<int> queue;
    std::map<std::string, std::string, std::less<>> tags;
    std::vector<std::string> disabledPasses;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/matrix.h"

namespace Engine {

class Texture;

/// The name of a shader value, such as "_BaseColor". Any string converts to one without allocating, but that costs a
/// look-up: keep a constant for a name that is used every frame. Main thread only.
class PropertyName {
public:
    PropertyName(std::string_view name);
    PropertyName(const char* name) : PropertyName(std::string_view(name)) {}
    PropertyName(const std::string& name) : PropertyName(std::string_view(name)) {}

    const std::string& Text() const { return *text; }
    bool operator==(const PropertyName&) const = default;

private:
    const std::string* text;
};

/// Shader values by name. Copying one into another that has held as many values allocates nothing.
class PropertyBlock {
public:
    /// A float is the x of the first column, and a vector or a colour is that column. A colour is there in linear form,
    /// as a shader gets it, and in the second column as it was given.
    struct Entry {
        PropertyName name;
        bool isColor = false;
        Matrix4 numbers;
        std::shared_ptr<Texture> texture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(PropertyName name, float value) { SetVector(name, Vector4{value, 0, 0, 0}); }
    void SetVector(PropertyName name, Vector4 value);
    void SetVector(PropertyName name, Vector3 xyz, float w) { SetVector(name, Vector4{xyz.x, xyz.y, xyz.z, w}); }
    void SetColor(PropertyName name, Color value);
    void SetMatrix(PropertyName name, const Matrix4& value);
    void SetTexture(PropertyName name, std::shared_ptr<Texture> value);

    /// A value that is not there reads as zeros, the identity or null.
    bool Has(PropertyName name) const { return Find(name) != nullptr; }
    float GetFloat(PropertyName name) const { return GetVector(name).x; }
    Vector4 GetVector(PropertyName name) const;
    Color GetColor(PropertyName name) const;
    Matrix4 GetMatrix(PropertyName name) const;
    std::shared_ptr<Texture> GetTexture(PropertyName name) const;

    const Entry* Find(PropertyName name) const;

    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    /// True for the same values, set in the same order.
    bool operator==(const PropertyBlock&) const = default;

private:
    Entry& Place(PropertyName name);

    std::vector<Entry> entries;
};

}  // namespace Engine

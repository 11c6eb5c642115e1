#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/core/data/json.h"
#include "engine/core/math/quaternion.h"

namespace Engine {

struct ResourceFile;

/// A model file that is malformed, or that needs what the importer does not do.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// glTF is right-handed and the game is not. Mirroring in x takes a point, a direction or a rotation across.
constexpr Vector3 ToGameSpace(Vector3 v) {
    return {-v.x, v.y, v.z};
}

constexpr Quaternion ToGameSpace(Quaternion q) {
    return {q.x, -q.y, -q.z, q.w};
}

/// The entry of one of the file's lists that another entry refers to.
template <class T>
const T& Entry(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ModelError(fmt::format("there is no {} {}", what, index));
    }
    return list[static_cast<std::size_t>(index)];
}

/// One of the custom properties of an entry. Modelling programs can only store text there, so it may be JSON either
/// inside a string or in place.
std::optional<JsonValue> JsonExtra(const std::string& extras, std::string_view key);

/// A parsed glTF file, in the file's own space. The parser trusts the offsets and counts that it reads, so all binary
/// data is reached through here, where they are checked. Everything throws `ModelError`.
class GltfFile {
public:
    /// Buffers and images outside the file are looked for beside it, and never outside the asset folder.
    explicit GltfFile(const ResourceFile& file);

    /// The path and the extension, for the log.
    const std::string& Name() const { return name; }
    const tinygltf::Model& Model() const { return model; }

    /// The elements of an accessor, of any type. Parts that they lack are those of (0, 0, 0, 1).
    std::vector<Vector4> ReadVectors(int accessor) const;
    std::vector<std::uint32_t> ReadIndices(int accessor) const;

    /// The file of an image, not yet decoded.
    std::string ReadImage(int image) const;

private:
    class Elements;

    std::string_view ViewBytes(int view) const;
    Elements Locate(int view, std::size_t offset, std::size_t count, int componentType, int width) const;
    void ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<Vector4>& values) const;

    std::string name;
    tinygltf::Model model;
};

}  // namespace Engine

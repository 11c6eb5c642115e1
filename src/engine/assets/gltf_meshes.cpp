/*
 * Joins the primitives of a glTF mesh into one set of vertex arrays, with an index list for each
 * primitive. Add runs once per primitive and appends positions first, since the other arrays and
 * the indices are measured against them. Vectors are mirrored on the way in, and the triangle
 * winding is reversed to match. Finish moves the result out, so it comes last and only once.
 */
#include "engine/assets/gltf_meshes.h"

#include <numeric>

#include "engine/assets/gltf_file.h"

namespace Engine {
namespace {

using Attributes = std::map<std::string, int>;

Vector3 AsVector(Vector4 v) {
    return ToGameSpace(v.Xyz());
}

Color AsColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// glTF counts v down from the top of an image.
Vector2 AsUv(Vector4 v) {
    return {v.x, 1 - v.y};
}

/// The primitives of a mesh, joined. An array that only some of them have is padded for the others.
class MeshImport {
public:
    explicit MeshImport(const GltfFile& file) : file(file) { data.linearColors = true; }

    void Add(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
            throw ModelError("a mesh is not made of triangles");
        }
        // Where this primitive's vertices begin. It must be taken before the positions grow, as
        // Append and AddTriangles both work from it.
        first = data.positions.size();
        for (const Vector4 position : file.ReadVectors(primitive.attributes.at("POSITION"))) {
            data.positions.push_back(AsVector(position));
        }
        // A single primitive without normals is enough to have Finish recalculate them for the
        // joined mesh.
        lacksNormals |= !primitive.attributes.contains("NORMAL");
        Append(primitive.attributes, "NORMAL", data.normals, AsVector);
        Append(primitive.attributes, "COLOR_0", data.colors, AsColor, kWhite);
        Append(primitive.attributes, "TEXCOORD_0", data.uvs, AsUv);
        AddBlendShapes(primitive.targets);
        AddTriangles(primitive);
    }

    MeshData Finish() {
        if (lacksNormals) {
            data.RecalculateNormals();
        }
        return std::move(data);
    }

private:
    // Keeps an optional array either empty or as long as the positions. Say 4 vertices without
    // colours come first: the array stays empty. Then 3 with colours arrive: it is padded to 4 and
    // grows to 7. A further 5 without pad it to 12.
    template <class T>
    void Append(const Attributes& attributes, const char* name, std::vector<T>& to, T (*convert)(Vector4),
                T padding = {}) const {
        const auto accessor = attributes.find(name);
        if (accessor == attributes.end()) {
            to.resize(to.empty() ? 0 : data.positions.size(), padding);
            return;
        }
        to.resize(first, padding);
        std::ranges::transform(file.ReadVectors(accessor->second), std::back_inserter(to), convert);
        if (to.size() != data.positions.size()) {
            throw ModelError(fmt::format("a mesh has a {} for another number of vertices", name));
        }
    }

    void AddBlendShapes(const std::vector<Attributes>& targets) {
        // There are no submeshes yet during the first primitive, which therefore sets the number
        // of shapes. This relies on AddTriangles running afterwards.
        if (!data.submeshes.empty() && targets.size() != data.blendShapes.size()) {
            throw ModelError("the primitives of a mesh differ in their blend shapes");
        }
        data.blendShapes.resize(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            BlendShape& shape = data.blendShapes[i];
            Append(targets[i], "POSITION", shape.positions, AsVector);
            Append(targets[i], "NORMAL", shape.normals, AsVector);
            // Positions get their full length even if the target has none, while normals may stay
            // empty.
            shape.positions.resize(data.positions.size());
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive) {
        const std::size_t count = data.positions.size() - first;
        std::vector<std::uint32_t> indices(count);
        if (primitive.indices >= 0) {
            indices = file.ReadIndices(primitive.indices);
        } else {
            std::iota(indices.begin(), indices.end(), 0);
        }
        // Indices are checked while they still count from this primitive's own first vertex, so
        // none can reach into another primitive.
        if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](std::uint32_t i) { return i >= count; })) {
            throw ModelError("a triangle lacks a vertex");
        }
        // With first = 4 the triangle 0, 1, 2 becomes 4, 5, 6, and the swap below makes it 4, 6,
        // 5.
        for (std::uint32_t& index : indices) {
            index += static_cast<std::uint32_t>(first);
        }
        // The mirror has turned every triangle inside out.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
        data.submeshes.push_back(std::move(indices));
    }

    const GltfFile& file;
    MeshData data;
    std::size_t first = 0;
    bool lacksNormals = false;
};

// Pairs names with shapes by position and stops at the shorter list, so surplus names are ignored
// and surplus shapes keep the name they had.
void NameBlendShapes(const tinygltf::Mesh& source, std::vector<BlendShape>& shapes) {
    if (const std::optional<JsonValue> names = JsonExtra(source.extras_json_string, "targetNames")) {
        for (std::size_t i = 0; i < std::min(shapes.size(), names->AsArray().size()); ++i) {
            shapes[i].name = names->AsArray()[i].AsString();
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> ImportMesh(const GltfFile& file, int index) {
    const tinygltf::Mesh& source = Entry(file.Model().meshes, index, "mesh");
    MeshImport mesh(file);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        mesh.Add(primitive);
    }
    MeshData data = mesh.Finish();
    NameBlendShapes(source, data.blendShapes);
    return std::make_shared<Mesh>(std::move(data), source.name);
}

}  // namespace Engine

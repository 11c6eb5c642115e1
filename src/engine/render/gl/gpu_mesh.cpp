/*
 * Keeps a mesh's vertices in GL buffers and binds the vertex array for a draw. `Bind` compares
 * versions: a new one refills the shared positions, colors and uvs, and then the layout that is
 * asked for, plain or welded, gets its own normals and indices. The vertices must go first, since
 * `UploadVertices` sets the version and the usage that `UploadLayout` works with.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/meshes/mesh_weld.h"

namespace Engine {
namespace {

template <class T>
void Fill(GLenum target, const GlObject& buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

// An attribute that the mesh lacks takes the constant that the device has set for it.
template <class T>
void Attach(VertexAttribute attribute, const GlObject& buffer, const std::vector<T>& values) {
    // The size of `T` gives the number of components, so `T` must consist of floats alone.
    if (values.empty()) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

// The result may be a buffer that the next call overwrites, so it has to be uploaded at once.
const std::vector<Color>& LinearColors(const MeshData& data) {
    static std::vector<Color> converted;
    if (data.linearColors) {
        return data.colors;
    }
    converted.resize(data.colors.size());
    std::ranges::transform(data.colors, converted.begin(), &Color::ToLinear);
    return converted;
}

}  // namespace

bool GpuMesh::Bind(const Mesh& mesh, bool welded) {
    GpuMesh& gpu = Resident<GpuMesh>(mesh.gpu);
    if (gpu.version != mesh.Version()) {
        gpu.UploadVertices(mesh);
    }
    if (!gpu.drawable) {
        return false;
    }
    gpu.UploadLayout(mesh, welded);
    // Both layouts are built before the data goes, because neither could be made from the emptied
    // mesh later.
    if (!mesh.IsReadable() && !mesh.data.positions.empty()) {
        gpu.UploadLayout(mesh, !welded);
        mesh.Summarize();
        mesh.data = {};
    }
    glBindVertexArray(gpu.layouts[welded].array.Name());
    return true;
}

void GpuMesh::UploadVertices(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    // The version is still 0 at the first upload. A mesh that is uploaded again is taken to change
    // often.
    usage = version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    version = mesh.Version();
    drawable = !data.positions.empty();
    if (!data.IsConsistent()) {
        Log::Error("The mesh \"{}\" is not drawn: its arrays do not fit together.", mesh.name);
        drawable = false;
    }
    Fill(GL_ARRAY_BUFFER, positions, data.positions, usage);
    Fill(GL_ARRAY_BUFFER, colors, LinearColors(data), usage);
    Fill(GL_ARRAY_BUFFER, uvs, data.uvs, usage);
}

void GpuMesh::UploadLayout(const Mesh& mesh, bool welded) {
    Layout& layout = layouts[welded];
    // Marks the layout as current and leaves if it was so already. A layout that is not asked for
    // stays behind until it is.
    if (std::exchange(layout.version, version) == version) {
        return;
    }
    static MeshWeld weld;
    static std::vector<std::uint32_t> indices;
    const MeshData& data = mesh.Data();
    if (welded) {
        weld.Build(data);
    }
    indices.clear();
    for (const auto& submesh : data.submeshes) {
        for (const std::uint32_t index : submesh) {
            // Welded indices still point into the shared positions, colors and uvs.
            indices.push_back(welded ? weld.Representative(index) : index);
        }
    }
    const std::vector<Vector3>& normals = welded ? weld.Normals() : data.normals;
    // The vertex array records the index buffer and the attributes, so it must be bound before
    // they are set.
    glBindVertexArray(layout.array.Name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, layout.indices, indices, usage);
    Fill(GL_ARRAY_BUFFER, layout.normals, normals, usage);
    Attach(kPositionAttribute, positions, data.positions);
    Attach(kNormalAttribute, layout.normals, normals);
    // `data.colors` tells here whether there are colors and how large one is. The buffer itself
    // holds the linear ones.
    Attach(kColorAttribute, colors, data.colors);
    Attach(kUvAttribute, uvs, data.uvs);
}

}  // namespace Engine

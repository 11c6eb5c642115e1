#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/meshes/mesh.h"

namespace Engine {

/// The locations that "Engine/Include/Vertex.glsl" declares. The matrix takes four.
enum VertexAttribute : unsigned {
    kPositionAttribute,
    kNormalAttribute,
    kColorAttribute,
    kUvAttribute,
    kMatrixAttribute
};

class GpuMesh final : public GpuResource {
public:
    /// Brings the device's copy up to date and binds its vertex array. False for a mesh that cannot be drawn.
    static bool Bind(const Mesh& mesh, bool welded);

private:
    struct Layout {
        GlObject array{GlObject::Kind::VertexArray};
        GlObject normals{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
        std::uint64_t version = 0;
    };

    void UploadVertices(const Mesh& mesh);
    void UploadLayout(const Mesh& mesh, bool welded);

    GlObject positions{GlObject::Kind::Buffer};
    GlObject colors{GlObject::Kind::Buffer};
    GlObject uvs{GlObject::Kind::Buffer};

    /// The plain one and the welded one. They share all but their normals and indices.
    std::array<Layout, 2> layouts;
    std::uint64_t version = 0;
    unsigned usage = 0;
    bool drawable = false;
};

}  // namespace Engine

/*
 * Builds the primitive meshes from two kinds of part, flat squares and outlines turned about y,
 * and keeps one shared mesh for each kind. Build chooses the parts, PrimitiveMesh calls it on the
 * first request for a kind, and Mesh::Decode comes to the same meshes by name.
 */
#include "engine/render/meshes/primitives.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/io/resources.h"

namespace Engine {
namespace {

// The order must match the enum, since Decode casts a position in this table to a Primitive and
// PrimitiveMesh does the reverse.
constexpr std::array<std::string_view, 5> kNames{"Cube", "Sphere", "Quad", "Cylinder", "Capsule"};
constexpr float kRadius = 0.5f;
constexpr std::uint32_t kSegments = 20;
constexpr int kRingsPerHemisphere = 6;

// A point of an outline that is turned about y, with its normal.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

void AddSquare(MeshData& mesh, Vector3 center, Vector3 normal) {
    // A square that faces up or down cannot take kUp as its upward edge: the cross product with
    // the normal would be zero.
    const Vector3 up = normal.y == 0 ? kUp : kForward;
    const Vector3 right = Cross(normal, up);
    const std::uint32_t first = mesh.VertexCount();
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

// The profile runs from the bottom to the top.
void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile, float height) {
    for (const ProfilePoint& point : profile) {
        // Each ring has 21 points for 20 segments. The last lies exactly on the first, thanks to
        // the remainder below, but has u = 1 instead of 0, so the texture does not run backwards
        // across the seam.
        for (std::uint32_t segment = 0; segment <= kSegments; ++segment) {
            const float angle = static_cast<float>(segment % kSegments) * 2 * kPi / kSegments;
            const Vector3 outward{std::cos(angle), 0, std::sin(angle)};
            const std::uint32_t here = mesh.VertexCount();
            mesh.positions.push_back(outward * point.position.x + kUp * point.position.y);
            mesh.normals.push_back(outward * point.normal.x + kUp * point.normal.y);
            mesh.uvs.push_back({static_cast<float>(segment) / kSegments, point.position.y / height + 0.5f});
            if (segment > 0 && &point != &profile.front()) {
                // One ring is kSegments + 1 vertices, so this is the same segment in the ring
                // before.
                const std::uint32_t below = here - kSegments - 1;
                mesh.AddQuad(below - 1, here - 1, here, below);
            }
        }
    }
}

// Two hemispheres, with a straight part of this length between them.
void AddCapsule(MeshData& mesh, float straight) {
    std::vector<ProfilePoint> profile;
    for (int ring = -kRingsPerHemisphere; ring <= kRingsPerHemisphere; ++ring) {
        const float angle = static_cast<float>(ring) * kPi / 2 / kRingsPerHemisphere;
        // At the poles the cosine can round to just below zero, which would put the point on the
        // wrong side of the axis.
        const Vector2 normal{std::max(std::cos(angle), 0.0f), std::sin(angle)};
        if (ring <= 0) {
            profile.push_back({normal * kRadius - Vector2{0, straight / 2}, normal});
        }
        // With a straight part the equator is added twice, at y = -0.5 and 0.5 for the capsule.
        // The sphere has it once, as a second ring there would make quads without area.
        if (ring > 0 || (ring == 0 && straight > 0)) {
            profile.push_back({normal * kRadius + Vector2{0, straight / 2}, normal});
        }
    }
    AddRevolution(mesh, profile, straight + 2 * kRadius);
}

MeshData Build(Primitive primitive) {
    MeshData mesh;
    switch (primitive) {
        case Primitive::Cube:
            for (const Vector3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
                AddSquare(mesh, normal / 2, normal);
            }
            break;
        case Primitive::Quad:
            AddSquare(mesh, {}, -kForward);
            break;
        case Primitive::Cylinder:
            // The bottom, side and top are separate, so that the rim has vertices with different
            // normals and stays a sharp edge.
            AddRevolution(mesh, {{{0, -1}, {0, -1}}, {{kRadius, -1}, {0, -1}}}, 2);
            AddRevolution(mesh, {{{kRadius, -1}, {1, 0}}, {{kRadius, 1}, {1, 0}}}, 2);
            AddRevolution(mesh, {{{kRadius, 1}, {0, 1}}, {{0, 1}, {0, 1}}}, 2);
            break;
        case Primitive::Sphere:
        case Primitive::Capsule:
            AddCapsule(mesh, primitive == Primitive::Capsule ? 1 : 0);
            break;
    }
    return mesh;
}

}  // namespace

const std::shared_ptr<Mesh>& PrimitiveMesh(Primitive primitive) {
    static std::array<std::shared_ptr<Mesh>, kNames.size()> meshes;
    const auto index = static_cast<std::size_t>(primitive);
    // The checked access throws for a value outside the enum, which is why the plain indexing
    // after it is within range.
    if (!meshes.at(index)) {
        meshes[index] = std::make_shared<Mesh>(Build(primitive), std::string(kNames[index]));
    }
    return meshes[index];
}

std::shared_ptr<Mesh> Mesh::Decode(const ResourceFile& file) {
    // Only the first line counts. Without a line break the search gives npos, and substr then
    // takes all the bytes.
    const auto found = std::ranges::find(kNames, file.bytes.substr(0, file.bytes.find_first_of("\r\n")));
    if (found == kNames.end()) {
        throw std::runtime_error("it names no primitive");
    }
    return PrimitiveMesh(static_cast<Primitive>(found - kNames.begin()));
}

}  // namespace Engine

/*
 * Builds the tail procedurally as one mesh with three submeshes: a tube for the hide, staggered
 * rings of plates, and a row of spines along the top. All three take their place from Center and
 * Radius, so a change to either curve moves them together. Normals are calculated once the last
 * triangle is in, and OnCreate hands the result to the renderer of the same object.
 */
#include "dragon/body/dragon_tail_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr std::size_t kHide = 0;
constexpr std::size_t kPlates = 1;
constexpr std::size_t kSpines = 2;

constexpr std::uint32_t kSpans = 44;
constexpr std::uint32_t kSides = 14;
constexpr int kPlateRings = 25;
constexpr int kPlatesPerRing = 9;
constexpr float kFlattening = 0.78f;

// The way out from the axis to the hide, in radii.
Vector3 Outward(float angle) {
    // Not of unit length: straight up it measures 0.78, so a caller that needs a plain direction
    // has to normalize it.
    return {std::cos(angle), kFlattening * std::sin(angle), 0};
}

void AddTube(MeshData& mesh) {
    for (std::uint32_t ring = 0; ring <= kSpans; ++ring) {
        const float along = static_cast<float>(ring) / kSpans;
        // The last side repeats the position of the first but has u = 1 instead of 0, so the
        // texture closes without running backwards. That makes 15 vertices a ring.
        for (std::uint32_t side = 0; side <= kSides; ++side) {
            const float around = static_cast<float>(side) / kSides;
            const std::uint32_t here = mesh.VertexCount();
            mesh.positions.push_back(RodedDragonTailMesh::Center(along) +
                                     RodedDragonTailMesh::Radius(along) * Outward(2 * kPi * around));
            mesh.uvs.push_back({around, 5 * along});
            // Here + kSides + 1 is the same side on the next ring, which is added later. The last
            // ring and the last side start no quad, as they have no neighbour beyond them.
            if (ring < kSpans && side < kSides) {
                mesh.AddTriangle(here, here + 1, here + kSides + 1, kHide);
                mesh.AddTriangle(here + 1, here + kSides + 2, here + kSides + 1, kHide);
            }
        }
    }
}

// Returns the index of the first of them.
std::uint32_t AddCorners(MeshData& mesh, Vector3 origin, std::initializer_list<Vector3> offsets) {
    const std::uint32_t first = mesh.VertexCount();
    for (const Vector3 offset : offsets) {
        const std::uint32_t index = mesh.VertexCount() - first;
        mesh.positions.push_back(origin + offset);
        // Six offsets give v = 0, 0.2 and so on up to 1. At least two are needed, because the
        // divisor is their number less one.
        mesh.uvs.push_back(
            {static_cast<float>(index % 2), static_cast<float>(index) / static_cast<float>(offsets.size() - 1)});
    }
    return first;
}

// Five sides round a raised middle, pointing at the tip.
void AddPlate(MeshData& mesh, float along, float angle) {
    constexpr std::uint32_t kCorners = 5;
    const float radius = RodedDragonTailMesh::Radius(along);
    const Vector3 across = 0.34f * radius * Vector3{-std::sin(angle), std::cos(angle), 0};
    // The first ring's plates reach 1.6 * 0.236 = 0.38 along z while rings stand 0.31 apart, so
    // they overlap there; towards the tip they shrink and leave gaps.
    const Vector3 length = (0.24f - 0.15f * along) * kForward;
    const std::uint32_t first =
        AddCorners(mesh, RodedDragonTailMesh::Center(along) + radius * Outward(angle),
                   {-across - 0.6f * length, across - 0.6f * length, 0.8f * across + 0.35f * length, length,
                    -0.8f * across + 0.35f * length, 0.1f * radius * Outward(angle).Normalized()});
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        mesh.AddTriangle(first + kCorners, first + corner, first + (corner + 1) % kCorners, kPlates);
    }
}

void AddSpine(MeshData& mesh, float along) {
    constexpr std::uint32_t kCorners = 4;
    const float radius = RodedDragonTailMesh::Radius(along);
    const float side = 0.24f * radius;
    // The foot starts at 0.74 of the radius, below the hide's crest at 0.78, so it is sunk in. The
    // apex lies at z = 0.32, beyond the foot's 0.19, and so leans towards the tip.
    const std::uint32_t first = AddCorners(
        mesh, RodedDragonTailMesh::Center(along) + 0.74f * radius * kUp,
        {{-side, 0, -0.15f}, {side, 0, -0.15f}, {side, 0, 0.19f}, {-side, 0, 0.19f}, {0, 0.63f * radius, 0.32f}});
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        // These corners run the opposite way round from a plate's, so the apex comes second to
        // keep both facing outwards.
        mesh.AddTriangle(first + corner, first + kCorners, first + (corner + 1) % kCorners, kSpines);
    }
}

}  // namespace

// Falls from 0.765 at the root to 0.055 at the tip. Past 1 the base of the power would be negative
// and the result not a number.
float RodedDragonTailMesh::Radius(float along) {
    return 0.71f * std::pow(1 - along, 0.72f) + 0.055f;
}

Vector3 RodedDragonTailMesh::Center(float along) {
    return {0.55f * std::sin(kPi * along), 0.12f * std::sin(1.5f * kPi * along), 8.5f * along - 3.7f};
}

std::shared_ptr<Mesh> RodedDragonTailMesh::Build() {
    MeshData mesh;
    AddTube(mesh);
    for (int ring = 0; ring < kPlateRings; ++ring) {
        const float along = 0.025f + 0.037f * static_cast<float>(ring);
        const bool staggered = ring % 2 == 1;
        for (int plate = 0; plate < kPlatesPerRing; ++plate) {
            AddPlate(mesh, along, (static_cast<float>(plate) + (staggered ? 0.5f : 0)) * 2 * kPi / kPlatesPerRing);
        }
        // Spines stand on the even rings except the last, 0 to 22, which makes twelve.
        if (!staggered && ring < kPlateRings - 1) {
            AddSpine(mesh, along);
        }
    }
    mesh.RecalculateNormals();
    return std::make_shared<Mesh>(std::move(mesh), "Collector / sweeping armoured tail");
}

void RodedDragonTailMesh::OnCreate() {
    Owner().GetOrAddComponent<MeshRenderer>().mesh = Build();
}

}  // namespace Quorvane

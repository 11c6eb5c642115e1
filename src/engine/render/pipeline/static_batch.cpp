/*
 * Bakes static meshes into one world-space mesh and redirects draw items to their ranges in it.
 * Refresh decides whether to rebuild. A rebuild appends the vertices of each renderer first, then
 * sorts the pieces, and only then writes their indices, so that the index order follows the sort.
 * Substitute afterwards checks each item against what was recorded at the rebuild, and leaves it
 * alone if they disagree.
 */
#include "engine/render/pipeline/static_batch.h"

#include <algorithm>
#include <tuple>

#include "engine/render/meshes/mesh_clusters.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// AddVertices reads a normal for each vertex, so a mesh without normals is turned away. The centre
// must be finite because it feeds the angle in the sort key, and a NaN there would leave the
// pieces without a valid order.
bool CanBatch(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.mesh.get();
    return mesh && mesh->IsReadable() && mesh->Data().blendShapes.empty() && !mesh->Data().normals.empty() &&
           mesh->Data().IsConsistent() && renderer.WorldBounds().center.IsFinite();
}

}  // namespace

struct StaticBatch::Piece {
    const MeshRenderer* renderer;
    std::size_t submesh;

    // Within a material the pieces go round the origin, so that what one view takes in lies mostly side by side.
    auto Key() const {
        // The angle is measured from the z axis towards x: a centre at (0, 0, 1) gives 0, and one
        // at (1, 0, 0) gives a quarter turn.
        const Vector3 center = renderer->WorldBounds().center;
        return std::tuple(std::string_view(renderer->materials[submesh]->name), renderer->receiveShadows,
                          std::atan2(center.x, center.z));
    }
};

void StaticBatch::Refresh(std::span<Renderer* const> shown) {
    if (!std::ranges::all_of(shown, [&](const Renderer* renderer) {
            return !renderer->Owner().IsStatic() || members.contains(renderer);
        })) {
        Rebuild();
    }
}

void StaticBatch::Substitute(DrawItem& item) const {
    if (!item.renderer->Owner().IsStatic() || !item.material->shader->batchable) {
        return;
    }
    const auto found = members.find(item.renderer);
    if (found == members.end()) {
        return;
    }
    const Member& member = found->second;
    // A submesh that had no material at the rebuild kept an empty range, so the count test fails
    // for an item that has triangles.
    if (member.meshVersion == item.mesh->Version() && member.matrix == *item.matrix &&
        member.parts[item.submesh].range.count == item.range.count) {
        item.mesh = &mesh;
        // The batch's vertices are already in world space, so no matrix applies.
        // ShadowMap::AddCaster also takes a null matrix as a sign that the item stands still.
        item.matrix = nullptr;
        item.range = member.parts[item.submesh].range;
        item.bounds = member.parts[item.submesh].bounds;
    }
}

void StaticBatch::Rebuild() {
    members.clear();
    mesh = Mesh({.submeshes = {{}}, .linearColors = true}, "Static batch");
    std::vector<Piece> pieces;
    // Inactive objects are included, so showing one later does not force a rebuild.
    for (const Renderer* any : FindComponents<Renderer>(Search::IncludeInactive)) {
        if (!any->Owner().IsStatic()) {
            continue;
        }
        // Entered before the checks below, so that Refresh finds even a renderer that cannot be
        // batched and does not rebuild for it in every picture.
        Member& member = members[any];
        const auto* renderer = dynamic_cast<const MeshRenderer*>(any);
        if (!renderer || !CanBatch(*renderer)) {
            continue;
        }
        AddVertices(*renderer, member);
        for (std::size_t i = 0; i < std::min(member.parts.size(), renderer->materials.size()); ++i) {
            if (renderer->materials[i]) {
                pieces.push_back({renderer, i});
            }
        }
    }
    std::ranges::stable_sort(pieces, {}, &Piece::Key);
    auto clusters = std::make_shared<MeshClusters>();
    for (const Piece& piece : pieces) {
        AddTriangles(piece);
        clusters->Add(mesh.Data(), members[piece.renderer].parts[piece.submesh].range);
    }
    mesh.SetClusters(std::move(clusters));
}

void StaticBatch::AddVertices(const MeshRenderer& renderer, Member& member) {
    const MeshData& source = renderer.mesh->Data();
    MeshData& batch = mesh.Edit();
    // The vertex count is taken before anything is appended, which makes it the index of this
    // renderer's first vertex.
    member = {renderer.mesh->Version(), renderer.DrawMatrix(), batch.VertexCount(),
              std::vector<Part>(source.submeshes.size())};
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 takes
    // (1, 1, 0) to (0.5, 1, 0) before it is normalised.
    const Matrix4 normalMatrix = member.matrix.Inverse().Transposed();
    for (std::size_t i = 0; i < source.positions.size(); ++i) {
        const Color color = source.colors.empty() ? kWhite : source.colors[i];
        batch.positions.push_back(member.matrix.Point(source.positions[i]));
        batch.normals.push_back(normalMatrix.Direction(source.normals[i]).Normalized());
        batch.colors.push_back(source.linearColors ? color : color.ToLinear());
        batch.uvs.push_back(source.uvs.empty() ? Vector2{} : source.uvs[i]);
    }
}

void StaticBatch::AddTriangles(const Piece& piece) {
    Member& member = members[piece.renderer];
    MeshData& batch = mesh.Edit();
    std::vector<std::uint32_t>& indices = batch.submeshes.front();
    const auto first = static_cast<std::uint32_t>(indices.size());
    std::optional<Bounds> bounds;
    for (const std::uint32_t index : piece.renderer->mesh->Data().submeshes[piece.submesh]) {
        // Source indices count from the mesh's own first vertex: with `firstVertex` 100, index 2
        // becomes 102.
        indices.push_back(member.firstVertex + index);
        Include(bounds, batch.positions[indices.back()]);
    }
    // A mirroring matrix flips the winding. Reversing the whole range turns it back, since 0 1 2 3
    // 4 5 becomes 5 4 3 2 1 0 and each triangle stays together.
    if (member.matrix.Mirrors()) {
        std::reverse(indices.begin() + first, indices.end());
    }
    member.parts[piece.submesh] = {{first, static_cast<std::uint32_t>(indices.size()) - first},
                                   bounds.value_or(Bounds{})};
}

}  // namespace Engine

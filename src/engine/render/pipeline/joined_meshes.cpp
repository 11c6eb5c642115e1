/*
 * Gathers small moving shapes into groups that can share a draw call and writes each group's
 * triangles into a single mesh in world space. Take puts an item into the first group that fits or
 * starts a new one, and Give turns the groups into draw items and begins afresh, so a picture's
 * taking comes before its giving. Groups and meshes are reused, with `used` telling how many
 * groups count at present.
 */
#include "engine/render/pipeline/joined_meshes.h"

#include "engine/render/renderer.h"

namespace Engine {
namespace {

// Larger shapes are drawn by themselves, so that moving them costs the processor little in any picture.
constexpr std::size_t kMostCorners = 2000;

bool HasValues(const DrawItem& item) {
    return !item.renderer->Properties().Empty() || !item.renderer->Properties(item.submesh).Empty();
}

bool CanJoin(const DrawItem& item) {
    // The null checks come first, as Join reads through the matrix and HasValues through the
    // renderer.
    if (!item.matrix || !item.renderer || !item.mesh->IsReadable() || !item.material->shader->batchable) {
        return false;
    }
    const MeshData& data = item.mesh->Data();
    // The limit counts the whole mesh, since Join copies every corner whatever the range. Join
    // also reads a normal for each corner, while colours and texture coordinates have a fallback.
    return data.positions.size() <= kMostCorners && !data.normals.empty() && data.IsConsistent() && !HasValues(item);
}

}  // namespace

bool JoinedMeshes::Take(const DrawItem& item, PointLightSource& lights) {
    if (!CanJoin(item)) {
        return false;
    }
    const PointLights own = lights.LightsFor(item.bounds);
    for (std::size_t i = 0; i < used; ++i) {
        Group& group = groups[i];
        // The first member speaks for its group, as each later one was matched against it.
        if (!Joins(group.members.front(), item) || group.lights != own) {
            continue;
        }
        Bounds both = group.bounds;
        both.Include(item.bounds);
        // Two items that only lamp A reaches may have a common box that lamp B reaches too. The
        // joined item carries that box, so such a pair stays apart.
        if (lights.LightsFor(both) == own) {
            group.members.push_back(item);
            group.bounds = both;
            return true;
        }
    }
    if (used == groups.size()) {
        groups.emplace_back();
    }
    Group& group = groups[used++];
    // A reused slot still holds the members of an earlier picture, which Give leaves in place.
    group.members.clear();
    group.members.push_back(item);
    group.bounds = item.bounds;
    group.lights = own;
    return true;
}

void JoinedMeshes::Give(DrawList& list) {
    std::size_t joined = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const Group& group = groups[i];
        if (group.members.size() == 1) {
            list.Add(group.members.front());
            continue;
        }
        if (joined == meshes.size()) {
            meshes.push_back(std::make_unique<Mesh>(MeshData{.submeshes = {{}}, .linearColors = true}, "Joined"));
        }
        Mesh& mesh = *meshes[joined++];
        Join(group, mesh);
        DrawItem item = group.members.front();
        item.mesh = &mesh;
        item.range = mesh.SubmeshRange(0);
        // The corners are in the world already, so a matrix would move them twice.
        item.matrix = nullptr;
        item.bounds = group.bounds;
        list.Add(item);
    }
    used = 0;
}

// Those with the same material and the same say in shadows and order look alike, and have no values of their own.
bool JoinedMeshes::Joins(const DrawItem& a, const DrawItem& b) {
    return (a.material == b.material || *a.material == *b.material) &&
           a.renderer->receiveShadows == b.renderer->receiveShadows &&
           a.renderer->sortingOrder == b.renderer->sortingOrder;
}

// Each member's corners that its range uses are taken once, in the world, the normals as its matrix turns them. A
// mirrored member has its triangles turned round, as the joined mesh is drawn unmirrored.
void JoinedMeshes::Join(const Group& group, Mesh& mesh) const {
    MeshData& data = mesh.Edit();
    data.positions.clear();
    data.normals.clear();
    data.colors.clear();
    data.uvs.clear();
    std::vector<std::uint32_t>& indices = data.submeshes.front();
    indices.clear();
    for (const DrawItem& member : group.members) {
        const MeshData& source = member.mesh->Data();
        const Matrix4& matrix = *member.matrix;
        // The inverse transpose keeps normals upright under uneven scale: with a scale of (2, 1,
        // 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        const Matrix4 normalMatrix = matrix.Inverse().Transposed();
        // Indices count from the member's own first corner. After a member with 24 corners, the
        // next one's index 3 becomes 27.
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (std::size_t i = 0; i < source.positions.size(); ++i) {
            data.positions.push_back(matrix.Point(source.positions[i]));
            data.normals.push_back(normalMatrix.Direction(source.normals[i]).Normalized());
            const Color color = source.colors.empty() ? kWhite : source.colors[i];
            data.colors.push_back(source.linearColors ? color : color.ToLinear());
            data.uvs.push_back(source.uvs.empty() ? Vector2{} : source.uvs[i]);
        }
        const std::size_t start = indices.size();
        source.ForEachIndex(member.range, [&](std::uint32_t vertex) { indices.push_back(first + vertex); });
        if (matrix.Mirrors()) {
            for (std::size_t i = start; i + 2 < indices.size(); i += 3) {
                std::swap(indices[i + 1], indices[i + 2]);
            }
        }
    }
}

}  // namespace Engine

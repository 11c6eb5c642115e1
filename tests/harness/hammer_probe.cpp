/*
 * Measures how deep the shown sword cuts into the hammer, testing triangles of the one against
 * convex pieces of the other in the hammer's own space. The hammer's meshes are split into pieces
 * once per call. The sword's solids as they stand, and then the turned copies of its rigged parts,
 * go through the same test, and the greatest depth wins. Nothing in the scene moves: lowering and
 * turning exist only in the matrices.
 */
#include "harness/hammer_probe.h"

#include <map>
#include <numeric>

#include "room/room.h"
#include "sword/body/weapon_geometry.h"
#include "sword/form/form_rig.h"

namespace Testing {
namespace {

using namespace Engine;

using Triangle = std::array<Vector3, 3>;

// A full turn is tried every 4 degrees, so step 45 lies at 180.
constexpr int kTurnSteps = 90;

/// One solid piece of the hammer (its head, haft, bands, cap or grip), taken as the convex hull of its corners, in the
/// hammer's own space.
struct Piece {
    std::vector<Vector3> corners;
    // Unit directions, in which parallel and opposite ones are kept once, as they would give the
    // same separating axis again.
    std::vector<Vector3> faceNormals;
    std::vector<Vector3> edges;
    // Encloses the corners, so that distant triangles can be passed over before the costly axis
    // test.
    Bounds box;
};

// Keeps a direction only if no stored one lies along the same line. The cross product of two unit
// vectors has the sine of their angle as its length, so 1e-6 squared means about 0.001 radians,
// and opposite vectors count as equal too. A direction of almost no length is dropped before it is
// normalized.
void AddDirection(std::vector<Vector3>& directions, Vector3 direction) {
    if (direction.LengthSquared() < 1e-12f) {
        return;
    }
    direction = direction.Normalized();
    const bool known =
        std::ranges::any_of(directions, [&](Vector3 other) { return Cross(direction, other).LengthSquared() < 1e-6f; });
    if (!known) {
        directions.push_back(direction);
    }
}

// How far the triangle and the piece would have to move apart to part, by the separating axes of the two; 0 when they
// are apart already.
float Depth(const Triangle& triangle, const Piece& piece) {
    const std::array<Vector3, 3> edges{triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
    float least = kInfinity;
    const auto overlapAlong = [&](Vector3 axis) {
        // Parallel edges have a cross product near zero, which gives no axis to test.
        if (axis.LengthSquared() < 1e-12f) {
            return;
        }
        axis = axis.Normalized();
        float low = kInfinity;
        float high = -kInfinity;
        for (const Vector3 corner : piece.corners) {
            low = std::min(low, Dot(corner, axis));
            high = std::max(high, Dot(corner, axis));
        }
        const float a = Dot(triangle[0], axis);
        const float b = Dot(triangle[1], axis);
        const float c = Dot(triangle[2], axis);
        // The overlap on an axis is the shorter of the two ways to slide apart. With the piece
        // from 0 to 10 and the triangle from 8 to 15, these are 10 - 8 = 2 and 15 - 0 = 15, so 2
        // counts. A gap comes out negative.
        least = std::min(least, std::min(high - std::min({a, b, c}), std::max({a, b, c}) - low));
    };
    // This axis is the triangle's own normal; the piece's normals and the pairs of edges follow.
    overlapAlong(Cross(edges[0], edges[1]));
    for (const Vector3 normal : piece.faceNormals) {
        overlapAlong(normal);
    }
    for (const Vector3 edge : piece.edges) {
        for (const Vector3 side : edges) {
            overlapAlong(Cross(edge, side));
        }
    }
    // One axis with a gap is enough to make the least negative, which means apart and becomes 0.
    return std::max(least, 0.0f);
}

// The hammer's mesh falls into pieces that share no corner. Corners at one position belong together, though the mesh
// keeps them apart for their normals.
std::vector<Piece> HammerPieces(const Transform& hammer) {
    std::vector<Piece> pieces;
    hammer.Owner().ForEachComponentInChildren<MeshRenderer>(Search::ActiveOnly, [&](const MeshRenderer& part) {
        const MeshData& data = part.mesh->Data();
        // A union-find forest over the corners: each entry names a parent, and a corner that names
        // itself is the root of its group.
        std::vector<std::uint32_t> group(data.positions.size());
        std::iota(group.begin(), group.end(), 0u);
        const auto root = [&](std::uint32_t i) {
            while (group[i] != i) {
                // Each step also hangs the corner on its grandparent, which keeps later searches
                // short.
                i = group[i] = group[group[i]];
            }
            return i;
        };
        std::map<std::tuple<float, float, float>, std::uint32_t> byPosition;
        for (std::uint32_t i = 0; i < data.positions.size(); ++i) {
            const Vector3 p = data.positions[i];
            // The first corner at a position stays in the map, and later ones with exactly equal
            // coordinates join its group.
            const auto [found, added] = byPosition.try_emplace({p.x, p.y, p.z}, i);
            group[root(i)] = root(found->second);
        }
        for (const std::vector<std::uint32_t>& corners : data.submeshes) {
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                // The three corners of a triangle belong to one piece, which is why any one of
                // them finds it further down.
                group[root(corners[i + 1])] = root(corners[i]);
                group[root(corners[i + 2])] = root(corners[i]);
            }
        }
        const Matrix4 toHammer = hammer.WorldToLocal() * part.GetTransform().LocalToWorld();
        std::map<std::uint32_t, Piece> byGroup;
        for (std::uint32_t i = 0; i < data.positions.size(); ++i) {
            const Vector3 point = toHammer.Point(data.positions[i]);
            auto [found, added] = byGroup.try_emplace(root(i));
            // The box of a new piece starts at its first corner with no size, so it grows to hold
            // that piece's corners and nothing else.
            found->second.box = added ? Bounds{point, {}} : found->second.box;
            found->second.box.Include(point);
            found->second.corners.push_back(point);
        }
        for (const std::vector<std::uint32_t>& corners : data.submeshes) {
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                Piece& piece = byGroup[root(corners[i])];
                const Triangle face{toHammer.Point(data.positions[corners[i]]),
                                    toHammer.Point(data.positions[corners[i + 1]]),
                                    toHammer.Point(data.positions[corners[i + 2]])};
                AddDirection(piece.faceNormals, Cross(face[1] - face[0], face[2] - face[0]));
                for (std::size_t k = 0; k < 3; ++k) {
                    AddDirection(piece.edges, face[(k + 1) % 3] - face[k]);
                }
            }
        }
        for (auto& [group, piece] : byGroup) {
            pieces.push_back(std::move(piece));
        }
    });
    return pieces;
}

// Calls `visit(renderer, partToModel)` for every mesh, solid or not, of the parts that the model's rigs turn, once at
// each of `steps` even turns, with the mesh taken into the model's space as it would lie then.
template <class Visit>
void ForEachTurnedMesh(const Transform& model, int steps, Visit&& visit) {
    std::vector<Quorvane::TurningPart> turning;
    model.Owner().ForEachComponent<Quorvane::FormRig>(
        [&](const Quorvane::FormRig& rig) { rig.ListTurningParts(turning); });
    for (const Quorvane::TurningPart& turned : turning) {
        // Both matrices are taken from the part as it now stands, so step 0 gives the present pose
        // and later steps turn on from there.
        const Matrix4 partToModel = model.WorldToLocal() * turned.part->LocalToWorld();
        const Matrix4 worldToPart = turned.part->WorldToLocal();
        turned.part->Owner().ForEachComponentInChildren<MeshRenderer>(
            Search::ActiveOnly, [&](const MeshRenderer& mesh) {
                if (!mesh.mesh) {
                    return;
                }
                const Matrix4 meshToPart = worldToPart * mesh.GetTransform().LocalToWorld();
                for (int step = 0; step < steps; ++step) {
                    const float degrees = 360.0f * static_cast<float>(step) / static_cast<float>(steps);
                    // Read from right to left: the mesh goes into the part's space, turns there
                    // about the part's own origin and axis, and then goes into the model's space.
                    visit(mesh,
                          partToModel * Matrix4::Compose({}, Quaternion::AngleAxis(degrees, turned.axis)) * meshToPart);
                }
            });
    }
}

}  // namespace

float HammerCrossing(const Quorvane::Workshop& room, const Quorvane::OrnakSword& sword, float lowered) {
    // The cast is unchecked, so the room given must really be an `OrnakRodedRoom`.
    const Transform& hammer = *static_cast<const Quorvane::OrnakRodedRoom&>(room).hammer;
    const std::vector<Piece> pieces = HammerPieces(hammer);
    const Transform& model = sword.ShownModel()->GetTransform();
    // Raising the sword stands in for lowering the hammer. With `lowered` at 0.2, a point at
    // height 1.0 is tested as if it were at 1.2. The shift comes before the change to hammer
    // space, so it runs along the world's up, however the hammer is tilted.
    const Matrix4 worldToHammer = hammer.WorldToLocal() * Matrix4::Compose(kUp * lowered);
    float deepest = 0;
    const auto meet = [&](const MeshRenderer& part, const Matrix4& toHammer) {
        const MeshData& data = part.mesh->Data();
        for (const std::vector<std::uint32_t>& corners : data.submeshes) {
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                const Triangle triangle{toHammer.Point(data.positions[corners[i]]),
                                        toHammer.Point(data.positions[corners[i + 1]]),
                                        toHammer.Point(data.positions[corners[i + 2]])};
                Bounds around{triangle[0], {}};
                around.Include(triangle[1]);
                around.Include(triangle[2]);
                for (const Piece& piece : pieces) {
                    if (around.Intersects(piece.box)) {
                        deepest = std::max(deepest, Depth(triangle, piece));
                    }
                }
            }
        }
    };
    Quorvane::RodedWeaponGeometry::ForEachSolid(model, Search::ActiveOnly, [&](const MeshRenderer& part) {
        meet(part, worldToHammer * part.GetTransform().LocalToWorld());
    });
    // A part that turns must be missed wherever it has turned to.
    ForEachTurnedMesh(model, kTurnSteps, [&](const MeshRenderer& part, const Matrix4& partToModel) {
        // These matrices end in the model's space, so the model's own placing has to be put back
        // before the step from world to hammer.
        meet(part, worldToHammer * model.LocalToWorld() * partToModel);
    });
    return deepest;
}

}  // namespace Testing

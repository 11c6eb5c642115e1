/*
 * Replaces a sword's colliders with boxes fitted round its visible meshes. Fit clears the old ones
 * and then takes one of two ways. A model with a RodedWeaponModel gets its stored slices, or
 * slices baked from its triangles and kept by form. Any other model with a body has its meshes
 * grouped by the part that moves them, and each group is cut into slabs. Both ways end in
 * AddBoxes, which makes the colliders and hands them to the sword.
 */
#include "sword/body/sword_collision.h"

#include <map>

#include "sword/body/weapon_geometry.h"
#include "sword/form/form_rig.h"
#include "sword/rigs/seafood_presentation.h"
#include "sword/sword.h"
#include "sword/weapon_model.h"

namespace Quorvane::RodedSwordCollision {
namespace {

constexpr float kThinnestBox = 0.025f;
constexpr float kFlatHeight = 1e-5f;
constexpr int kMostSlices = 24;
constexpr int kBakedSlices = 10;
constexpr int kBodySlabs = 6;

// Models with the same form id share the boxes of the first one baked, until ResetAuthoredCache
// empties the map.
std::map<int, std::vector<Bounds>> authoredFallback;

/// Two cuts leave at most five corners of a triangle.
struct Polygon {
    std::array<Vector3, 8> points;
    std::size_t count = 0;

    // Does not check for room: the array is large enough because a triangle is cut only twice.
    void Add(Vector3 point) { points[count++] = point; }
    std::span<const Vector3> Corners() const { return {points.data(), count}; }
};

/// The meshes that move as one, as boxes in the space of the part that moves them.
struct Group {
    Transform* part;
    std::vector<Bounds> boxes;
};

// Widens only the sides that are too thin, about the centre, so doing it twice changes nothing:
// 0.01 becomes 0.025 and stays there.
Bounds Thickened(const Bounds& box) {
    return Bounds::FromSize(box.center, Max(box.Size(), Vector3::Uniform(kThinnestBox)));
}

// Walks the edges and keeps what lies on one side of a level plane. A triangle with corners at
// heights 0, 0 and 2, cut at 1, keeps four corners below and three above. An empty polygon stays
// empty, so cuts can be chained.
Polygon ClipY(const Polygon& polygon, float plane, bool above) {
    const auto inside = [&](Vector3 point) { return above ? point.y >= plane : point.y <= plane; };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector3 previous = polygon.points[(i + polygon.count - 1) % polygon.count];
        const Vector3 point = polygon.points[i];
        if (inside(point) != inside(previous)) {
            // The two ends lie on opposite sides, so their heights differ and the divisor is not
            // zero. Adding the crossing before the point keeps the corners in order round the
            // edge.
            kept.Add(LerpUnclamped(previous, point, (plane - previous.y) / (point.y - previous.y)));
        }
        if (inside(point)) {
            kept.Add(point);
        }
    }
    return kept;
}

template <class Visit>
void ForEachTriangle(const Transform& model, Visit&& visit) {
    RodedWeaponGeometry::ForEachSolid(model, Search::IncludeInactive, [&](const MeshRenderer& part) {
        const Matrix4 toModel = RodedWeaponGeometry::PartToFrame(part, model);
        const MeshData& mesh = part.mesh->Data();
        for (const auto& indices : mesh.submeshes) {
            const auto corner = [&](std::size_t i) { return toModel.Point(mesh.positions[indices[i]]); };
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                visit(corner(i), corner(i + 1), corner(i + 2));
            }
        }
    });
}

std::vector<Bounds> AuthoredSlices(const RodedWeaponModel& authored) {
    if (!authored.collisionSlices.empty()) {
        return authored.collisionSlices;
    }
    // Without a positive id there is no key to tell models apart, so these are baked each time and
    // never kept.
    if (authored.formId <= 0) {
        return BakeCollisionSlices(authored.GetTransform(), kBakedSlices);
    }
    if (!authoredFallback.contains(authored.formId)) {
        authoredFallback[authored.formId] = BakeCollisionSlices(authored.GetTransform(), kBakedSlices);
    }
    return authoredFallback[authored.formId];
}

/// The boxes stay where `frame` is now, and from then on follow the model as a whole.
void AddBoxes(OrnakSword& sword, Transform& model, Transform& frame, const std::vector<Bounds>& boxes) {
    SceneObject& holder = CreateObject("Visible body collision", &frame);
    holder.SetLayer(sword.Owner().Layer());
    holder.GetTransform().SetParent(&model);
    for (const Bounds& box : boxes) {
        auto& collider = holder.AddComponent<BoxCollider>();
        collider.SetBox(Thickened(box));
        sword.AdoptCollider(collider);
    }
}

std::vector<Group> GroupByMovingPart(const Transform& model, Transform& body) {
    std::vector<Transform*> movingParts;
    model.Owner().ForEachComponent<FormRig>([&](const FormRig& rig) { rig.ListMovingParts(movingParts); });
    if (const auto* seafood = model.Owner().GetComponent<Seafood::SeafoodPresentation>()) {
        seafood->ListMovingParts(movingParts);
    }

    std::vector<Group> groups{{&body, {}}};
    RodedWeaponGeometry::ForEachSolid(model, Search::IncludeInactive, [&](const MeshRenderer& solid) {
        // Starting from the body and moving only to a part beneath the current one finds the
        // deepest moving part, whatever the order of the list. A part outside the body is never
        // chosen.
        Transform* innermost = &body;
        for (Transform* part : movingParts) {
            if (solid.GetTransform().IsUnder(part) && part->IsUnder(innermost)) {
                innermost = part;
            }
        }
        const auto known = std::ranges::find(groups, innermost, &Group::part);
        Group& group = known != groups.end() ? *known : groups.emplace_back(Group{innermost, {}});
        group.boxes.push_back(
            solid.mesh->LocalBounds().Transformed(RodedWeaponGeometry::PartToFrame(solid, *innermost)));
    });
    // The body's group is there from the start and may have received no mesh. Slabs would throw on
    // it, as it has no bounds to cut.
    std::erase_if(groups, [](const Group& group) { return group.boxes.empty(); });
    return groups;
}

/// The box round what `boxes` have between two heights.
std::optional<Bounds> Slab(const std::vector<Bounds>& boxes, float bottom, float top) {
    std::optional<Bounds> slab;
    for (const Bounds& box : boxes) {
        Vector3 low = box.Min();
        Vector3 high = box.Max();
        // Only the height is cut: a box that reaches into the slab counts with its full width and
        // depth. Touching is enough, and a flat piece from that is thickened in AddBoxes.
        if (bottom <= high.y && top >= low.y) {
            low.y = std::max(low.y, bottom);
            high.y = std::min(high.y, top);
            Include(slab, Bounds::FromCorners(low, high));
        }
    }
    return slab;
}

std::vector<Bounds> Slabs(const std::vector<Bounds>& boxes, int count) {
    const Bounds whole = Slab(boxes, -kInfinity, kInfinity).value();
    const auto height = [&](int cut) {
        return Lerp(whole.Min().y, whole.Max().y, static_cast<float>(cut) / static_cast<float>(count));
    };
    std::vector<Bounds> slabs;
    for (int i = 0; i < count; ++i) {
        // Heights where no box lies get no slab, so a gap between meshes stays open.
        if (const std::optional<Bounds> slab = Slab(boxes, height(i), height(i + 1))) {
            slabs.push_back(*slab);
        }
    }
    return slabs;
}

}  // namespace

void Fit(OrnakSword& sword, const SceneObject& model) {
    for (Collider* stray : model.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        // Disabled first, so that collision does not depend on when Destroy removes it.
        stray->SetEnabled(false);
        Destroy(stray);
    }
    // Has to come before AddBoxes, which gives the sword its new colliders.
    sword.DiscardBodyColliders();

    Transform& root = model.GetTransform();
    if (const auto* authored = model.GetComponent<RodedWeaponModel>()) {
        AddBoxes(sword, root, root, AuthoredSlices(*authored));
    } else if (Transform* body = RodedWeaponGeometry::Body(root)) {
        for (const Group& group : GroupByMovingPart(root, *body)) {
            // The body gets up to six slabs to follow its outline, and each moving part a single
            // box. They are placed by the pose the parts have now.
            AddBoxes(sword, root, *group.part, Slabs(group.boxes, group.part == body ? kBodySlabs : 1));
        }
    }
}

// Cuts the model into level slabs of equal height and boxes the triangles within each, so the
// boxes follow a blade that curves or tapers.
std::vector<Bounds> BakeCollisionSlices(const Transform& model, int sliceCount) {
    const Bounds body = RodedWeaponGeometry::BoundsIn(model);
    // With almost no height the step would be close to zero, and slabAt divides by it.
    if (body.Size().y <= kFlatHeight) {
        return {body};
    }
    const int count = Clamp(sliceCount, 1, kMostSlices);
    const float step = body.Size().y / static_cast<float>(count);
    // The clamp puts the very top into the last slab. For a body from 0 to 2 in 10 slabs, a height
    // of 2 gives 10 and becomes 9.
    const auto slabAt = [&](float y) { return Clamp(FloorToInt((y - body.Min().y) / step), 0, count - 1); };
    const auto floorOf = [&](int slab) { return body.Min().y + static_cast<float>(slab) * step; };

    std::vector<std::optional<Bounds>> slabs(static_cast<std::size_t>(count));
    ForEachTriangle(model, [&](Vector3 a, Vector3 b, Vector3 c) {
        const auto [lowest, highest] = std::minmax({a.y, b.y, c.y});
        for (int slab = slabAt(lowest); slab <= slabAt(highest); ++slab) {
            // A long triangle must be cut to each slab it crosses. Its corners alone would miss
            // the slabs between them, and its whole box would make every slab as wide as its
            // widest end.
            const Polygon piece = ClipY(ClipY({{a, b, c}, 3}, floorOf(slab), true), floorOf(slab + 1), false);
            for (const Vector3 corner : piece.Corners()) {
                Include(slabs[static_cast<std::size_t>(slab)], corner);
            }
        }
    });

    std::vector<Bounds> slices;
    for (const std::optional<Bounds>& slab : slabs) {
        // A slab that no triangle reaches gives no slice, so there may be fewer than asked for.
        if (slab) {
            slices.push_back(Thickened(*slab));
        }
    }
    return slices;
}

void ResetAuthoredCache() {
    authoredFallback.clear();
}

}  // namespace Quorvane::RodedSwordCollision

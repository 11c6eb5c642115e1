/*
 * Tests a ray against the local box of each active mesh under the model's body, or under the whole
 * model if it has no body, and keeps the nearest hit.
 */
#include "sword/body/pick_shape.h"

#include "sword/body/weapon_geometry.h"

namespace Quorvane::RodedSwordPickShape {
namespace {

constexpr float kFlattenedDirection = 1e-6f;

std::optional<float> RaycastPart(const MeshRenderer& part, const Ray& ray) {
    // The direction keeps the part's scale, so that distances along it are those of the world.
    const Matrix4 toPart = part.GetTransform().WorldToLocal();
    const Ray local{toPart.Point(ray.origin), toPart.Direction(ray.direction)};
    // A direction that shrinks to almost nothing in the part's space points nowhere, so the part
    // counts as missed.
    return local.direction.Length() < kFlattenedDirection ? std::nullopt : part.LocalBounds().Intersect(local);
}

}  // namespace

std::optional<float> Raycast(const SceneObject& model, const Ray& ray, float limit) {
    const Transform* body = RodedWeaponGeometry::Body(model.GetTransform());
    const SceneObject& root = body ? body->Owner() : model;
    std::optional<float> nearest;
    root.ForEachComponentInChildren<MeshRenderer>(Search::ActiveOnly, [&](const MeshRenderer& part) {
        const std::optional<float> distance = part.ActiveAndEnabled() ? RaycastPart(part, ray) : std::nullopt;
        // The limit stands in until there is a hit, and a hit exactly at it does not count.
        if (distance && *distance < nearest.value_or(limit)) {
            nearest = distance;
        }
    });
    return nearest;
}

}  // namespace Quorvane::RodedSwordPickShape

#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/shapes.h"

namespace Engine {

class Collider;

struct RayHit {
    /// Good until the end of the frame.
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Which colliders a query finds. Scenery is what is solid and has no rigid body.
enum class Colliders { Solid, SolidAndTriggers, Scenery };

/// Queries see every pose as it is now, and allocate nothing once the list they are given has grown. A cast passes over
/// what it starts inside, and its direction may have any length but zero. Main thread only.
namespace Physics {

inline constexpr Vector3 kGravity{0, -9.81f, 0};

std::optional<RayHit> Raycast(const Ray& ray, float length, Colliders which = Colliders::Solid);
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length, Colliders which = Colliders::Solid);

/// These replace the contents of `hits` with one for each collider on the way, nearest first.
void RaycastAll(const Ray& ray, float length, std::vector<RayHit>& hits, Colliders which = Colliders::Solid);
void SphereCastAll(const Ray& ray, float radius, float length, std::vector<RayHit>& hits,
                   Colliders which = Colliders::Solid);

/// A ray against one collider, for those who cast many among a few that `OverlapBox` has found.
std::optional<RayHit> Raycast(const Ray& ray, float length, Collider& collider);

/// Replaces the contents of `found` with the colliders that reach into `box`.
void OverlapBox(const Bounds& box, std::vector<Collider*>& found, Colliders which = Colliders::Solid);

/// How deep two colliders lie in each other; 0 when they are apart.
float Penetration(const Collider& a, const Collider& b);

}  // namespace Physics

}  // namespace Engine

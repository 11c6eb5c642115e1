#pragma once

#include <optional>

#include "engine/core/math/matrix.h"

namespace Engine {

/// `x` and `y` are the corner with the smaller coordinates: top left in the GUI, bottom left on the screen.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    ENGINE_FIELDS(Rect, x, y, width, height)

    static constexpr Rect Centered(Vector2 center, Vector2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float MaxX() const { return x + width; }
    constexpr float MaxY() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The far edges are outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < MaxX() && p.y >= y && p.y < MaxY(); }
    constexpr bool Overlaps(const Rect& r) const {
        return r.x < MaxX() && x < r.MaxX() && r.y < MaxY() && y < r.MaxY();
    }

    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// What lies in both. It is empty when they do not overlap.
    constexpr Rect Intersection(const Rect& r) const {
        const Vector2 corner{std::max(x, r.x), std::max(y, r.y)};
        return {corner.x, corner.y, std::min(MaxX(), r.MaxX()) - corner.x, std::min(MaxY(), r.MaxY()) - corner.y};
    }

    constexpr Rect Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }

    /// Takes `dx` off the left and the right, and `dy` off the top and the bottom. Negative values grow it.
    constexpr Rect Inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    ENGINE_FIELDS(Bounds, center, extents)

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    /// Bits 0, 1 and 2 of the index choose the high side on x, y and z.
    std::array<Vector3, 8> Corners() const;

    void Include(Vector3 point) { Include(Bounds{point, {}}); }
    void Include(const Bounds& other);

    bool Contains(Vector3 point) const { return Intersects(Bounds{point, {}}); }
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float DistanceSquared(Vector3 point) const { return (ClosestPoint(point) - point).LengthSquared(); }

    /// Where the ray enters the box, in lengths of its direction; 0 when it starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    /// The smallest box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// Grows a box that may not have been started yet.
inline void Include(std::optional<Bounds>& total, const Bounds& part) {
    if (total) {
        total->Include(part);
    } else {
        total = part;
    }
}

inline void Include(std::optional<Bounds>& total, Vector3 point) {
    Include(total, Bounds{point, {}});
}

}  // namespace Engine

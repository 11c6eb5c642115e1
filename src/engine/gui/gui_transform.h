#pragma once

#include "engine/core/math/shapes.h"

namespace Engine {

/// Maps a screen's own canvas on to screen pixels. Both count down from the top left. In `a * b`, `b` acts first.
struct GuiTransform {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// A canvas magnified by `scale`, with its top left corner at `origin`.
    static GuiTransform Scaled(float scale, Vector2 origin = {}) { return {{scale, 0}, {0, scale}, origin}; }

    /// A canvas of the given size, as large as fits into `area` and centred in it.
    static GuiTransform Fitted(Vector2 canvas, const Rect& area);

    /// The same canvas, turned clockwise or magnified about one of its own points.
    GuiTransform RotatedAbout(Vector2 pivot, float degrees) const;
    GuiTransform ScaledAbout(Vector2 pivot, float scale) const;

    Vector2 Direction(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vector2 Point(Vector2 p) const { return Direction(p) + origin; }

    /// The smallest upright rectangle that holds the mapped one.
    Rect Bounding(const Rect& rect) const;

    /// A transform that flattens the canvas has no inverse, and gives one that maps everything out of reach.
    GuiTransform Inverse() const;

    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }

    GuiTransform operator*(const GuiTransform& t) const {
        return {Direction(t.xAxis), Direction(t.yAxis), Point(t.origin)};
    }
    bool operator==(const GuiTransform&) const = default;
};

}  // namespace Engine

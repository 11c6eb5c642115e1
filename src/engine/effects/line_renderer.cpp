/*
 * Turns a list of points into one ribbon in world space, with width and colour read from curves by
 * each point's index and not by its distance along the line.
 */
#include "engine/effects/line_renderer.h"

#include "engine/scene/transform.h"

namespace Engine {

void LineRenderer::SetWidths(float start, float end) {
    // The wider end becomes the width and the keys are shares of it: 0.1 to 0.4 gives a width of
    // 0.4 and keys of 0.25 and 1.
    width = std::max(start, end);
    widthAlong.keys = {{0, InverseLerp(0, width, start)}, {1, InverseLerp(0, width, end)}};
}

void LineRenderer::SetColors(Color start, Color end) {
    colorAlong.colors = {{0, start}, {1, end}};
    colorAlong.alpha.keys.clear();
}

Bounds LineRenderer::LocalBounds() const {
    std::optional<Bounds> bounds;
    for (const Vector3 point : points) {
        Include(bounds, Bounds::FromSize(InWorld(point), Vector3::Uniform(width)));
    }
    return bounds.value_or(Bounds{GetTransform().Position(), {}});
}

void LineRenderer::AddShapes(FacingMesh& shapes, const Camera&) {
    ribbon.clear();
    for (const Vector3 point : points) {
        // The ribbon's size so far is this point's index, so the third of 5 points is at 2 / 4 =
        // 0.5.
        const float along = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(ribbon.size()));
        ribbon.push_back({InWorld(point), width * widthAlong.Evaluate(along), colorAlong.Evaluate(along)});
    }
    shapes.AddRibbon(ribbon, loop);
}

Vector3 LineRenderer::InWorld(Vector3 point) const {
    return worldSpace ? point : GetTransform().PointToWorld(point);
}

}  // namespace Engine

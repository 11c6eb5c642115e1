#pragma once

#include "engine/core/math/curve.h"
#include "engine/effects/facing_mesh.h"
#include "engine/effects/facing_renderer.h"

namespace Engine {

/// A ribbon through some points. Change the fields in place, as often as every frame.
class LineRenderer final : public FacingRenderer {
public:
    std::vector<Vector3> points;

    /// Otherwise the points are in the space of the line's object.
    bool worldSpace = false;

    /// Joins the last point to the first.
    bool loop = false;

    /// In metres, whatever the object's scale.
    float width = 0.01f;

    /// From the first point at 0 to the last at 1. The curve multiplies `width`.
    Curve widthAlong;
    Gradient colorAlong;
    ENGINE_DERIVED_FIELDS(LineRenderer, Renderer, points, worldSpace, loop, width, widthAlong, colorAlong)

    /// These make the line run evenly from one value to the other.
    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);

    Bounds LocalBounds() const override;

private:
    void AddShapes(FacingMesh& shapes, const Camera& camera) override;
    Vector3 InWorld(Vector3 point) const;

    std::vector<RibbonPoint> ribbon;
};

}  // namespace Engine

/*
 * Builds, combines and inverts the mappings between a canvas and the screen.
 */
#include "engine/gui/gui_transform.h"

namespace Engine {
namespace {

constexpr Vector2 kOutOfReach{-1e9f, -1e9f};

GuiTransform Pivoted(GuiTransform linear, Vector2 pivot) {
    // Puts the origin where the pivot maps to itself: scaling by 2 about x = 10 needs an origin of
    // -10, as 20 - 10 is 10 again.
    linear.origin = pivot - linear.Direction(pivot);
    return linear;
}

}  // namespace

GuiTransform GuiTransform::Fitted(Vector2 canvas, const Rect& area) {
    // A canvas of 800 by 600 in 1920 by 1200 gets the smaller scale, 2, and the 320 left over in
    // width puts it 160 from the left.
    const float scale = std::min(area.width / canvas.x, area.height / canvas.y);
    return Scaled(scale, area.Position() + (area.Size() - canvas * scale) / 2);
}

GuiTransform GuiTransform::RotatedAbout(Vector2 pivot, float degrees) const {
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    return *this * Pivoted({{cosine, sine}, {-sine, cosine}, {}}, pivot);
}

GuiTransform GuiTransform::ScaledAbout(Vector2 pivot, float scale) const {
    return *this * Pivoted(Scaled(scale), pivot);
}

Rect GuiTransform::Bounding(const Rect& rect) const {
    // Negative parts of either edge move the corner: a quarter turn of 40 by 10 reaches 10 to the
    // left of it.
    const Vector2 corner = Point(rect.Position());
    const Vector2 across = xAxis * rect.width;
    const Vector2 down = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(down.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(down.y, 0.0f), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

GuiTransform GuiTransform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // This turns away zero, subnormal, infinite and NaN determinants before the division.
    if (!std::isnormal(determinant)) {
        return Scaled(0, kOutOfReach);
    }
    GuiTransform inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Engine

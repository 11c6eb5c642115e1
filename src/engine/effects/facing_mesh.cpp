/*
 * Appends quads and ribbons that face the viewer's eye to a mesh. Sprites take the viewer's own
 * right and up, while streaks and ribbons get their sideways direction from `Across`. The
 * constructor clears the mesh and keeps a reference to it, so the mesh must outlive this object,
 * and shapes then add up.
 */
#include "engine/effects/facing_mesh.h"

namespace Engine {

FacingMesh::FacingMesh(MeshData& data, const Pose& viewer)
    : data(data), eye(viewer.position), right(viewer.rotation * kRight), up(viewer.rotation * kUp) {
    data.Clear();
}

void FacingMesh::AddSprite(Vector3 center, float size, float degrees, Color color) {
    const float cosine = std::cos(degrees * kDegreesToRadians) * size / 2;
    const float sine = std::sin(degrees * kDegreesToRadians) * size / 2;
    // Turns both half axes clockwise as the viewer sees it: at 90 degrees the top of the picture
    // points to the viewer's right.
    AddQuad(center, right * cosine - up * sine, right * sine + up * cosine, color);
}

void FacingMesh::AddStreak(Vector3 head, Vector3 tail, float width, Color color) {
    const Vector3 center = (head + tail) / 2;
    const Vector3 across = Across(center, head - tail);

    // Seen end on, a streak would have no area left. It then shows as a dot.
    const Vector3 lengthwise = Cross((center - eye).Normalized(), across);
    // The dot product is the length that the viewer sees. A streak of width 2 that shows only 0.5
    // is lengthened by 1.5, so it never looks shorter than it is wide.
    const float lacking = std::max(width - Dot(head - tail, lengthwise), 0.0f);
    AddQuad(center, across * (width / 2), (head - tail + lengthwise * lacking) / 2, color);
}

void FacingMesh::AddRibbon(std::span<const RibbonPoint> points, bool closed) {
    const auto count = static_cast<std::uint32_t>(points.size());
    if (count < 2) {
        return;
    }
    const std::uint32_t first = data.VertexCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        // The direction at a point runs from its neighbour before to the one after. An open
        // ribbon's ends use themselves for the missing neighbour; a closed one wraps around.
        const std::uint32_t before = i > 0 ? i - 1 : (closed ? count - 1 : i);
        const std::uint32_t after = i + 1 < count ? i + 1 : (closed ? 0 : i);
        const RibbonPoint& point = points[i];
        const Vector3 half = Across(point.position, points[after].position - points[before].position) * point.width / 2;
        AddVertex(point.position - half, {0, 0.5f}, point.color);
        AddVertex(point.position + half, {1, 0.5f}, point.color);
        // Equal only at the last point of an open ribbon, so n points make n - 1 quads, or n when
        // closed.
        if (after != i) {
            // Point i owns vertices `first + 2 * i` and the one after. The next point's pair may
            // not be added yet, but its indices are already known.
            data.AddQuad(first + 2 * i, first + 2 * after, first + 2 * after + 1, first + 2 * i + 1);
        }
    }
}

void FacingMesh::AddQuad(Vector3 center, Vector3 halfWidth, Vector3 halfHeight, Color color) {
    const std::uint32_t first = data.VertexCount();
    // The corners run bottom left, top left, top right, bottom right. `AddRibbon` uses the same
    // order, so both wind the same way.
    AddVertex(center - halfWidth - halfHeight, {0, 0}, color);
    AddVertex(center - halfWidth + halfHeight, {0, 1}, color);
    AddVertex(center + halfWidth + halfHeight, {1, 1}, color);
    AddVertex(center + halfWidth - halfHeight, {1, 0}, color);
    data.AddQuad(first, first + 1, first + 2, first + 3);
}

void FacingMesh::AddVertex(Vector3 position, Vector2 uv, Color color) {
    // The three arrays must grow together, since one index addresses them all.
    data.positions.push_back(position);
    data.uvs.push_back(uv);
    data.colors.push_back(color);
}

// The viewer's right, if `along` were their up.
Vector3 FacingMesh::Across(Vector3 position, Vector3 along) const {
    const Vector3 across = Cross(along.Normalized(), position - eye).Normalized();
    // The cross product vanishes when `along` is zero or points straight at the eye. The viewer's
    // right then keeps the shape from losing its width.
    return across == Vector3{} ? right : across;
}

}  // namespace Engine

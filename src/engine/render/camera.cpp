/*
 * Turns a camera's transform, lens and viewport into matrices, rays and point conversions, and
 * tests boxes against the frustum. The point conversions share `HalfSizeAt`, which hides the
 * difference between perspective and orthographic views. Nothing is cached, so results follow the
 * current transform, fields and screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/scene/transform.h"

namespace Engine {

Frustum::Frustum(const Matrix4& worldToClip, float margin) {
    const auto rows = worldToClip.Transposed().columns;
    // A clip point is inside while x, y and z lie between -w and w, so the w row plus or minus
    // each other row gives inward planes. A margin of 0.1 lets x reach 1.1 w.
    const Vector4 ahead = rows[3] * (1 + margin);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = ahead + rows[axis];
        planes[2 * axis + 1] = ahead - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](Vector4 plane) {
        // Tests the corner furthest along the normal. For a plane x >= 0, a box centred at -1.5
        // with extent 2 gives 0.5 and stays.
        return Dot(plane.Xyz(), bounds.center) + Dot(Abs(plane.Xyz()), bounds.extents) + plane.w >= 0;
    });
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    ForEachEnabled([&](Camera& camera) {
        // Among equal orders the last one visited wins.
        if (camera.kind == Kind::Game && (!main || camera.order >= main->order)) {
            main = &camera;
        }
    });
    return main;
}

Rect Camera::PixelRect() const {
    if (photographSize) {
        return {0, 0, photographSize->x, photographSize->y};
    }
    const Vector2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::Aspect() const {
    const Rect area = PixelRect();
    return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

Matrix4 Camera::WorldToView() const {
    const Quaternion back = GetTransform().Rotation().Inverse();
    // The inverse of the pose, without scale: a point p becomes back * (p - position).
    return Matrix4::Compose(back * -GetTransform().Position(), back);
}

Matrix4 Camera::Projection() const {
    if (orthographicSize > 0) {
        const Vector2 half = HalfSizeAt(0);
        return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    return Matrix4::Perspective(fieldOfView, Aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 view = WorldToView().Point(world);
    const Vector2 half = HalfSizeAt(view.z);
    // In perspective the view has no size at the camera's own depth, and this avoids dividing by
    // 0. Behind the camera `half` is negative, which mirrors x and y, so check z before using
    // them.
    if (half.y == 0) {
        return {};
    }
    return {0.5f + view.x / half.x / 2, 0.5f + view.y / half.y / 2, view.z};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 point = WorldToViewport(world);
    const Rect area = PixelRect();
    return {area.x + point.x * area.width, area.y + point.y * area.height, point.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Vector2 half = HalfSizeAt(point.z);
    const Vector3 view{(2 * point.x - 1) * half.x, (2 * point.y - 1) * half.y, point.z};
    return GetTransform().Position() + GetTransform().DirectionToWorld(view);
}

Ray Camera::ViewportRay(Vector2 point) const {
    const Vector3 origin = ViewportToWorld({point.x, point.y, nearPlane});
    // A second point one unit deeper gives the direction: spreading in perspective, parallel in an
    // orthographic view.
    return {origin, (ViewportToWorld({point.x, point.y, nearPlane + 1}) - origin).Normalized()};
}

Ray Camera::ScreenRay(Vector2 pixel) const {
    const Rect area = PixelRect();
    return ViewportRay(
        {(pixel.x - area.x) / std::max(area.width, 1.0f), (pixel.y - area.y) / std::max(area.height, 1.0f)});
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float height =
        orthographicSize > 0 ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegreesToRadians);
    return {height * Aspect(), height};
}

}  // namespace Engine

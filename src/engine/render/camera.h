#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace Engine {

/// Bit n stands for layer n.
using RenderLayers = std::uint32_t;
inline constexpr RenderLayers kAllRenderLayers = ~RenderLayers{0};

constexpr bool HasLayer(RenderLayers layers, int layer) {
    return (layers >> (layer & 31) & 1) != 0;
}

/// The six planes that close in what a projection sees.
class Frustum {
public:
    Frustum() = default;

    /// A `margin` widens the sides, and moves the near and far planes out, by that share of their distance ahead.
    explicit Frustum(const Matrix4& worldToClip, float margin = 0);

    /// May also be true for a box just off a corner.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

/// Draws the scene onto the screen, looking along its object's z. Its scale plays no part.
class Camera final : public Component, public Roster<Camera> {
public:
    /// A preview or reflection camera is only ever photographed, and features may pass it over.
    enum class Kind { Game, Preview, Reflection };

    /// The background is the plain colour, or the sky of the scene's `AmbientLight`.
    enum class Clear { SolidColor, Sky };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.05f;
    float farPlane = 100;

    /// Above 0 it makes the view orthographic, and is half its height in metres.
    float orthographicSize = 0;

    /// The share of the screen that it fills, from the bottom left.
    Rect viewport{0, 0, 1, 1};
    Clear clear = Clear::SolidColor;
    Color background = kBlack;
    RenderLayers cullingMask = kAllRenderLayers;

    /// A camera with a higher order draws over the others.
    int order = 0;
    Kind kind = Kind::Game;

    /// Whether volumes act on its picture.
    bool postProcessing = true;

    /// Lets transparent shaders read the opaque scene, through `SceneColor` and `SceneDepth`.
    bool requestsColorTexture = false;
    bool requestsDepthTexture = false;
    ENGINE_FIELDS(Camera, fieldOfView, nearPlane, farPlane, orthographicSize, viewport, clear, background, cullingMask,
                  order, kind, postProcessing, requestsColorTexture, requestsDepthTexture)

    /// The enabled game camera of the highest order, or null.
    static Camera* Main();

    /// Its part of the screen in pixels, from the bottom left; during a photograph, the whole of that.
    Rect PixelRect() const;
    float Aspect() const;

    Matrix4 WorldToView() const;
    Matrix4 Projection() const;
    Frustum ViewFrustum() const { return Frustum(Projection() * WorldToView()); }

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points are pixels from the bottom left.
    /// Their z is the distance ahead of the camera, negative behind it.
    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 point) const;

    /// Rays start on the near plane and have unit length.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 pixel) const;

private:
    friend class GraphicsContext;
    friend class Pipeline;

    Vector2 HalfSizeAt(float distance) const;

    std::optional<Vector2> photographSize;
};

}  // namespace Engine

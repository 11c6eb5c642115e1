#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/pipeline/draw_list.h"

namespace Engine {

/// The key light's view of the scene. The static batch and whatever has stood still for a while share a layer under
/// everything else, and each layer is drawn again only when something in it has changed.
class ShadowMap {
public:
    /// Starts a picture. With no light, or one without shadows, nothing is covered.
    void Aim(const Light* light, Vector3 eye);

    bool Covers(const Bounds& bounds) const { return strength > 0 && frustum.Intersects(bounds); }

    /// Passes over what is transparent or has its shadow pass switched off.
    void AddCaster(const DrawItem& item);

    /// Brings the map up to date, and publishes it.
    void Draw(Device& device);

private:
    struct Layer {
        DrawList casters;
        std::shared_ptr<Texture> depth;
        std::optional<std::uint64_t> drawnDigest;

        /// True if it must be drawn again.
        bool Prepare(int size);
    };

    /// Where a renderer was and what it drew when it last cast, and for how many pictures that had stayed the same.
    struct Place {
        const Renderer* renderer = nullptr;
        Matrix4 matrix;
        std::uint64_t meshVersion = 0;
        int stillFor = 0;

        bool Same(const Place& other) const {
            return renderer == other.renderer && matrix == other.matrix && meshVersion == other.meshVersion;
        }
    };

    bool HasSettled(const DrawItem& item);
    void IncludeMoving(const Bounds& bounds);
    Rect WholeMap() const;
    void KeepPlaces();
    void DrawLayers(Device& device);

    std::shared_ptr<Material> depthOnly;
    Layer still;
    Layer moving;

    /// Casters with a shadow pass of their own, which may change with any value.
    DrawList custom;

    /// In texels: where the moving layer is drawn in this picture, and where it may differ from the still one, which
    /// is not known without a value.
    Rect movingArea;
    std::optional<Rect> differs;

    /// Sorted by renderer, from the last picture, and gathered for this one.
    std::vector<Place> places;
    std::vector<Place> placesNow;
    Matrix4 worldToClip;
    Frustum frustum;
    int size = 0;
    float texelMetres = 0;
    float strength = 0;
};

}  // namespace Engine

#pragma once

#include <span>

#include "engine/render/meshes/mesh.h"

namespace Engine {

struct RibbonPoint {
    Vector3 position;
    float width = 0;
    Color color;
};

/// Fills a mesh with flat shapes that face one viewer, all in world space. The shapes suit one round, soft picture: a
/// sprite and a streak show all of it, and a ribbon draws its middle row out along its length.
class FacingMesh {
public:
    /// Empties `data`, keeping its memory.
    FacingMesh(MeshData& data, const Pose& viewer);

    void AddSprite(Vector3 center, float size, float degrees, Color color);

    /// The top of the picture is at the head.
    void AddStreak(Vector3 head, Vector3 tail, float width, Color color);
    void AddRibbon(std::span<const RibbonPoint> points, bool closed);

private:
    void AddQuad(Vector3 center, Vector3 halfWidth, Vector3 halfHeight, Color color);
    void AddVertex(Vector3 position, Vector2 uv, Color color);
    Vector3 Across(Vector3 position, Vector3 along) const;

    MeshData& data;
    Vector3 eye;
    Vector3 right;
    Vector3 up;
};

}  // namespace Engine

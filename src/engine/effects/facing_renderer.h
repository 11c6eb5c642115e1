#pragma once

#include "engine/render/renderer.h"

namespace Engine {

class FacingMesh;

/// The engine's materials for particles and lines, which need no textures. A spark is a soft additive glow, a flame a
/// bright tongue with its tip up, smoke a ragged puff and a chip a solid, angular bit.
inline constexpr std::string_view kSparkMaterial = "Engine/Particles/Spark";
inline constexpr std::string_view kFlameMaterial = "Engine/Particles/Flame";
inline constexpr std::string_view kSmokeMaterial = "Engine/Particles/Smoke";
inline constexpr std::string_view kChipMaterial = "Engine/Particles/Chip";

/// Draws flat shapes that turn to each camera, with vertices in world space and no shadows. Without a material of its
/// own it takes the spark's.
class FacingRenderer : public Renderer {
public:
    const Matrix4& DrawMatrix() const final;
    const Mesh* MeshFor(const Camera& camera) final;

    void OnCreate() override;

protected:
    FacingRenderer();

    virtual void AddShapes(FacingMesh& shapes, const Camera& camera) = 0;

private:
    Mesh mesh;
};

}  // namespace Engine

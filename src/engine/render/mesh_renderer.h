#pragma once

#include "engine/render/meshes/primitives.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object's place. On a static object it joins the static batch for as long as it stays put.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    /// One for each of the mesh's blend shapes, where `kFullBlendWeight` is the whole shape. Missing ones are 0.
    std::vector<float> blendWeights;
    ENGINE_DERIVED_FIELDS(MeshRenderer, Renderer, mesh, blendWeights)

    float BlendWeight(std::size_t shape) const { return shape < blendWeights.size() ? blendWeights[shape] : 0; }
    void SetBlendWeight(std::size_t shape, float weight);

    /// The mesh as it is shown, with its blend shapes applied, or null.
    const Mesh* PosedMesh() const;

    Bounds LocalBounds() const override;
    const Mesh* MeshFor(const Camera&) override { return PosedMesh(); }

private:
    struct Posed {
        Mesh mesh;
        std::uint64_t sourceVersion = 0;
        std::vector<float> weights;
    };

    mutable std::unique_ptr<Posed> posed;
};

/// A new object that shows `mesh` with `material`.
MeshRenderer& CreateMeshObject(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                               Transform* parent = nullptr);

/// A new object named after the primitive, in plain lit white and without a collider.
MeshRenderer& CreatePrimitive(Primitive primitive, Transform* parent = nullptr);

}  // namespace Engine

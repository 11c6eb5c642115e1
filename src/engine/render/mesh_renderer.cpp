/*
 * Shows a mesh with its blend shapes applied, and creates objects that do so. SetBlendWeight only
 * stores a number; PosedMesh blends when the result is next asked for, and keeps it until the mesh
 * or a weight changes.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/io/resources.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void MeshRenderer::SetBlendWeight(std::size_t shape, float weight) {
    if (shape >= blendWeights.size()) {
        // The places added are 0: giving shape 2 a weight of 50 in an empty list makes it 0, 0,
        // 50.
        blendWeights.resize(shape + 1);
    }
    blendWeights[shape] = weight;
}

const Mesh* MeshRenderer::PosedMesh() const {
    // An empty list counts as all zeros, and the shared mesh is then shown without a copy.
    if (!mesh || std::ranges::all_of(blendWeights, [](float weight) { return weight == 0; })) {
        return mesh.get();
    }
    if (!posed) {
        posed = std::make_unique<Posed>();
    }
    // A fresh Posed has version 0, which no mesh has, so the first call blends. Separately made
    // meshes differ in version, so putting in another mesh is noticed too.
    if (posed->sourceVersion != mesh->Version() || posed->weights != blendWeights) {
        posed->sourceVersion = mesh->Version();
        posed->weights = blendWeights;
        mesh->Blend(blendWeights, posed->mesh);
    }
    return &posed->mesh;
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? PosedMesh()->LocalBounds() : Bounds{};
}

MeshRenderer& CreateMeshObject(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                               Transform* parent) {
    MeshRenderer& renderer = CreateObject(std::move(name), parent).AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

MeshRenderer& CreatePrimitive(Primitive primitive, Transform* parent) {
    const std::shared_ptr<Mesh>& mesh = PrimitiveMesh(primitive);
    return CreateMeshObject(mesh->name, mesh, Resources::LoadOptional<Material>("Engine/Default"), parent);
}

}  // namespace Engine

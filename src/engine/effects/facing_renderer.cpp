/*
 * Rebuilds one mesh for whichever camera asks. The derived class adds its shapes in world space,
 * already turned to that camera, so the matrix to draw with is the identity.
 */
#include "engine/effects/facing_renderer.h"

#include "engine/core/io/resources.h"
#include "engine/effects/facing_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Engine {

FacingRenderer::FacingRenderer() {
    castShadows = false;
    receiveShadows = false;
}

const Matrix4& FacingRenderer::DrawMatrix() const {
    static constexpr Matrix4 kIdentity;
    return kIdentity;
}

const Mesh* FacingRenderer::MeshFor(const Camera& camera) {
    // The next call edits the same mesh, so a result holds only until then.
    FacingMesh shapes(mesh.Edit(), camera.GetTransform().GetPose());
    AddShapes(shapes, camera);
    return mesh.Data().positions.empty() ? nullptr : &mesh;
}

void FacingRenderer::OnCreate() {
    if (materials.empty()) {
        SetMaterial(Resources::Load<Material>(kSparkMaterial));
    }
}

}  // namespace Engine

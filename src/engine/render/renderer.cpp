/*
 * Gives access to a renderer's materials and its values per submesh, which are stored only as far
 * as the highest submesh asked for through the mutable accessor.
 */
#include "engine/render/renderer.h"

#include "engine/scene/transform.h"

namespace Engine {

const std::shared_ptr<Material>& Renderer::GetMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.emplace_back();
    }
    materials.front() = std::move(material);
}

PropertyBlock& Renderer::Properties(std::size_t submesh) {
    if (submesh >= submeshProperties.size()) {
        // Growing can move the blocks, so references from earlier calls may no longer hold.
        submeshProperties.resize(submesh + 1);
    }
    return submeshProperties[submesh];
}

const PropertyBlock& Renderer::Properties(std::size_t submesh) const {
    static const PropertyBlock none;
    return submesh < submeshProperties.size() ? submeshProperties[submesh] : none;
}

const Matrix4& Renderer::DrawMatrix() const {
    return GetTransform().LocalToWorld();
}

}  // namespace Engine

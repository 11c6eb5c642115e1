#pragma once

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// Something that cameras draw: a mesh, with one material for each submesh.
///
/// A subclass says where it is with `LocalBounds`, and hands over its mesh in `MeshFor`, where it may first rebuild it
/// for that camera. One whose vertices are in world space also overrides `DrawMatrix`, with the identity.
class Renderer : public Component, public Roster<Renderer> {
public:
    /// Shared with whoever else holds them. A submesh without one is not drawn.
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    /// Hides the renderer whether it is enabled or not.
    bool forcedOff = false;

    /// Lower is drawn first. Among transparent things it counts for more than the queue and the distance.
    int sortingOrder = 0;
    ENGINE_FIELDS(Renderer, materials, castShadows, receiveShadows, forcedOff, sortingOrder)

    /// The first material, or null. Setting it leaves the others as they are.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);

    /// Values for this renderer alone, which hold over those of its materials. Change them in place, or assign a block.
    PropertyBlock& Properties() { return properties; }
    const PropertyBlock& Properties() const { return properties; }

    /// Values for one submesh, which hold over the renderer's.
    PropertyBlock& Properties(std::size_t submesh);
    const PropertyBlock& Properties(std::size_t submesh) const;

    /// Active, enabled and not forced off.
    bool Shown() const { return !forcedOff && ActiveAndEnabled(); }

    /// Right at once after any change, also while hidden. The local box is in the space of `DrawMatrix`.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(DrawMatrix()); }

    /// Takes the mesh's vertices into the world.
    virtual const Matrix4& DrawMatrix() const;

    /// Called once per picture, only if the renderer is in view or its shadow may be. Null draws nothing.
    virtual const Mesh* MeshFor(const Camera& camera) = 0;

private:
    PropertyBlock properties;
    std::vector<PropertyBlock> submeshProperties;
};

}  // namespace Engine

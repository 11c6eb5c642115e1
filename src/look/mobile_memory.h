#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

namespace RodedMobileAssetMemory {

/// On a phone, lets go of the assets that nothing uses, on every third day and once for that day. It stalls a frame,
/// which is why it belongs to the settlement, while play is locked.
Routine TrimBetweenDays(int round);

void Reset();

}  // namespace RodedMobileAssetMemory

/// A component that derives from this, as a weapon model does, has a say in whether its meshes keep their data.
class MeshDataUser {
public:
    virtual ~MeshDataUser() = default;

    virtual bool NeedsMeshData() const = 0;
};

/// On a phone, has the meshes under its object give up their data once the graphics device holds them.
class RodedMobileMeshMemory final : public Component {
public:
    /// How many have been released since loading, for diagnostics.
    static int ReleasedMeshes();
    static void Reset();

    void OnStart() override;
};

/// Marks the parts of a model that are mere detail.
class RodedMobileLodParts final : public Component {};

}  // namespace Quorvane

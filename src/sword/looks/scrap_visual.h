#pragma once

#include "engine/render/mesh_renderer.h"
#include "sword/looks/hidden_renderers.h"

namespace Quorvane {

class OrnakSword;

/// Shows a broken sword as scrap, which is the same for every sword.
class RodedScrapVisual final : public Component {
public:
    /// Makes the mesh and the materials that all scrap shares, so that the first break need not.
    static void Warm();
    static void Reset();

    /// Gives the sword its scrap, hidden, unless it has it already.
    void Prepare(OrnakSword& sword);

    /// Freezes and hides all of the sword's looks, and shows the scrap.
    void Build(OrnakSword& sword);

    /// Hides the scrap and shows again the renderers that it replaced. The looks stay frozen.
    void RemovePieces();

    SceneObject* Pieces() const { return pieces ? &pieces->Owner() : nullptr; }

private:
    Handle<MeshRenderer> pieces;
    HiddenRenderers replaced;
};

}  // namespace Quorvane

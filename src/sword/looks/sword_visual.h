#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "sword/looks/fever_rainbow.h"

namespace Quorvane {

class OrnakSword;

/// Decorates the plain blade with runes, barbs, fractures and a ward, and turns it to rainbow steel in a fever. It
/// stands aside while a form's model is shown, and builds nothing for a sword that starts with one.
class RodedSwordVisual final : public Component {
public:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool ShowsPlainBlade() const;

    void BuildRunes(const Bounds& blade);
    void BuildBarbs(const Bounds& blade);
    void BuildFractures(const Bounds& blade);

    void NoteStrikes();
    void ShowGlow(float envelope) const;
    void ShowRunes(bool fever) const;
    void ShowBarbs() const;

    Handle<OrnakSword> sword;
    Handle<Transform> ornaments;
    std::vector<Handle<MeshRenderer>> runes;
    std::vector<Handle<MeshRenderer>> barbs;
    Handle<SceneObject> cracks;
    Handle<SceneObject> ward;

    std::shared_ptr<Material> glow;
    std::shared_ptr<Material> normalSteel;
    FeverRainbow rainbowSteel;

    bool cracked = false;
    float struck = -10;
    int previousStrikes = -1;
};

}  // namespace Quorvane

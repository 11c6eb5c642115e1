#pragma once

#include "engine/scene/transform.h"
#include "widgets/text/authored_text_layout.h"

namespace Quorvane {

class OrnakSword;

/// One place on the weapon rack, with a caption that tells the grade and the worth of its sword.
class OrnakWeaponRackSlot final : public Component {
public:
    Handle<Transform> socket;
    Handle<WorldText> caption;
    ENGINE_FIELDS(OrnakWeaponRackSlot, socket, caption)

    Handle<OrnakSword> sword;

    void Refresh();

private:
    RodedAuthoredTextLayout authoredText;
};

}  // namespace Quorvane

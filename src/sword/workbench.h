#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakSword;
struct RodedStrikeResult;

/// How the player looks at the anvil while working.
struct WorkCamera {
    Vector3 eyeOffset;
    float lookPitch = 0;
    float fieldOfView = 0;

    bool operator==(const WorkCamera&) const = default;
};

/// What a sword on display needs of the room.
class Workbench : public Component {
public:
    Handle<Transform> anvilSocket;

    /// Where the hammer lands. The sword on the anvil moves it on to its blade.
    Handle<Transform> strikeContact;

    /// The hammer's head round the strike contact as it lands, from its face up: rings of a radius, each starting at a
    /// height above the face. Whatever of a form stands within them must be met by the head, not passed through.
    std::vector<Vector2> strikeHead;
    ENGINE_FIELDS(Workbench, anvilSocket, strikeContact, strikeHead)

    /// Raised inside each blow, after the displays have been refreshed and before a broken sword is cleared away.
    Event<const RodedStrikeResult&> StrikeResolved;

    /// Where the strike contact stands in the world when its local position is `local`. Before a sword moves it, that
    /// is on the anvil's face, where a sword's underside is laid.
    Vector3 ContactToWorld(Vector3 local) const {
        const Transform* parent = strikeContact->Parent();
        return parent ? parent->PointToWorld(local) : local;
    }

    virtual OrnakSword* OnAnvil() const = 0;
    virtual OrnakSword* Held() const = 0;

    virtual WorkCamera GetWorkCamera() const = 0;
    virtual void SetWorkCamera(const WorkCamera& camera) = 0;
};

}  // namespace Quorvane

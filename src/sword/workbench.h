#pragma once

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
    ENGINE_FIELDS(Workbench, anvilSocket, strikeContact)

    /// Raised inside each blow, after the displays have been refreshed and before a broken sword is cleared away.
    Event<const RodedStrikeResult&> StrikeResolved;

    virtual OrnakSword* OnAnvil() const = 0;
    virtual OrnakSword* Held() const = 0;

    virtual WorkCamera GetWorkCamera() const = 0;
    virtual void SetWorkCamera(const WorkCamera& camera) = 0;
};

}  // namespace Quorvane

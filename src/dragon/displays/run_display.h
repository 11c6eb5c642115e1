#pragma once

#include "engine/scene/scene_object.h"
#include "workshop/workshop.h"

namespace Quorvane {

/// A fitting of the workshop that shows something of the run, and changes nothing. It looks at the room that it stands
/// under in every frame.
class RunDisplay : public Component {
protected:
    /// Null outside a room.
    const Workshop* Room() {
        if (!room) {
            room = Owner().GetComponentInParents<Workshop>();
        }
        return room.Get();
    }

    const RodedCampaign* Run() { return Room() ? &room->Campaign() : nullptr; }

private:
    Handle<const Workshop> room;
};

}  // namespace Quorvane

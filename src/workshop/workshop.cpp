#include "workshop/workshop.h"

#include "workshop/first_person.h"

namespace Quorvane {

WorkCamera Workshop::GetWorkCamera() const {
    return {player->workEyeOffset, player->workLookPitch, player->workFieldOfView};
}

void Workshop::SetWorkCamera(const WorkCamera& camera) {
    // The player may have gone first when the scene is torn down.
    if (player) {
        player->workEyeOffset = camera.eyeOffset;
        player->workLookPitch = camera.lookPitch;
        player->workFieldOfView = camera.fieldOfView;
    }
}

}  // namespace Quorvane

#pragma once

#include "engine/core/handle.h"
#include "engine/core/math/quaternion.h"
#include "engine/scene/routine.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;
struct RodedSavedRun;

/// The workshop is its own title screen: a hot sword lies on the anvil, and striking it starts the game. It runs once
/// for each time the scene is loaded.
class StartScreen {
public:
    explicit StartScreen(OrnakRodedRoom& room) : room(room) {}

    void Begin();
    void Update();

    bool Active() const { return active; }

    /// The picture has faded in, and the blow has not been struck yet.
    bool AwaitsStrike() const { return active && !bootRevealing && !succeeded; }
    bool Succeeded() const { return succeeded; }
    void NoteSuccess() { succeeded = true; }

    /// How black the screen is, from 0 to 1.
    float Fade() const { return fade; }

private:
    void LayHeatedSword();
    void StandAtAnvil();
    void RehearseFirstForm();
    void RehearseSavedSwords(const RodedSavedRun& saved);
    void Rehearse(OrnakSword& sword);
    Routine LetGoOncePrepared(Handle<OrnakSword> rehearsal);
    void ShowMenu(bool shown);
    void ReturnToStartPose();
    Routine RevealStartScreen();
    Routine EnterGameFromStartScreen();

    OrnakRodedRoom& room;
    Pose startPlayerPose;
    float startCameraFov = 0;
    float fade = 0;
    bool active = false;
    bool bootRevealing = false;
    bool succeeded = false;
    bool leaving = false;
};

}  // namespace Quorvane

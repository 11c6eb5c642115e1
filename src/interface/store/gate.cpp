/*
 * Lets the store's gate release, save and resume play through an adapter over the workshop.
 * BootServices hands that adapter to the platform first, and adds the gate's screen to the
 * session's owner if a session exists afterwards.
 */
#include "interface/store/gate.h"

#include "engine/scene/scene_object.h"
#include "interface/modal_pause.h"
#include "interface/store/gate_screen.h"
#include "platform/store/session.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

class GatedWorkshop final : public TapTap::GatedPlay {
public:
    bool PlayerCaptured() override { return Player() && Player()->Captured(); }

    void ReleasePlayer() override {
        if (PlayerCaptured()) {
            Player()->ReleaseCursor();
        }
    }

    void CapturePlayer() override {
        if (Player() && !PlayGates::MenuOpen()) {
            Player()->Capture();
        }
    }

    bool SaveRun() override {
        // Also true when there is nothing to save: no room, play not initialized, or saving not
        // possible. False can come only from SaveRunNow.
        return !Room() || !Room()->GameplayInitialized() || !Room()->CanSaveRun() || Room()->SaveRunNow();
    }

    void ClearInput() override { ClearPointers(); }

private:
    Workshop* Room() {
        // Looked up on demand, and again whenever the handle is empty, because the adapter is made
        // before the first scene.
        if (!room) {
            room = FindComponent<Workshop>();
        }
        return room.Get();
    }

    OrnakFirstPerson* Player() { return Room() ? Room()->player.Get() : nullptr; }

    Handle<Workshop> room;
};

}  // namespace

void BootServices(const ServicePorts& ports) {
    LoadPlatform(ports, std::make_unique<GatedWorkshop>());
    if (const auto* session = TapTap::RodedTapTapSession::Instance()) {
        session->Owner().AddComponent<GateScreen>();
    }
}

}  // namespace Quorvane

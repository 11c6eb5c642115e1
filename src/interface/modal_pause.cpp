#include "interface/modal_pause.h"

#include "engine/audio/listener.h"
#include "engine/core/time.h"
#include "widgets/mobile_gui.h"
#include "widgets/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {

void ModalPause::Begin(OrnakFirstPerson* body) {
    player = body;
    previousTimeScale = Time::Scale();
    previousAudioPause = AudioListener::Paused();
    previousCaptured = player && player->Captured();

    Time::SetScale(0);
    AudioListener::SetPaused(true);
    if (player) {
        player->ReleaseCursor();
    }
    ClearPointers();
}

void ModalPause::End(std::optional<bool> capture) const {
    const bool captured = capture.value_or(previousCaptured);
    ClearPointers();
    if (PlayGates::StoreBlocks()) {
        //@lead hand over
        return;
    }
    Time::SetScale(previousTimeScale);
    AudioListener::SetPaused(previousAudioPause);
    if (captured && player) {
        player->Capture();
    }
}

void ClearPointers() {
    RodedMobileInput::Clear();
    RodedMobileGUI::Clear();
}

}  // namespace Quorvane

/*
 * Stores the time scale, audio pause and cursor capture, stops them for a modal screen, and
 * restores them later. Begin must come before End, since End puts back what Begin last stored.
 * While the store's gate is up, both go through the session's HandOver, so that the frozen values
 * are not taken for the state to return to.
 */
#include "interface/modal_pause.h"

#include "engine/audio/listener.h"
#include "engine/core/time.h"
#include "platform/store/session.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {

void ModalPause::Begin(OrnakFirstPerson* body) {
    player = body;
    previousTimeScale = Time::Scale();
    previousAudioPause = AudioListener::Paused();
    previousCaptured = player && player->Captured();
    if (PlayGates::StoreBlocks()) {
        // Play is frozen already. Only the gate knows how it was before, and it must not thaw it behind this screen.
        const auto before = TapTap::RodedTapTapSession::HandOver({.timeScale = 0, .audioPaused = true});
        previousTimeScale = before.timeScale;
        previousAudioPause = before.audioPaused;
        previousCaptured = before.captured;
    }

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
        // Nothing is thawed here: the gate now holds the state to restore, and setting time or
        // sound would start the game behind it.
        TapTap::RodedTapTapSession::HandOver({previousTimeScale, previousAudioPause, captured});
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

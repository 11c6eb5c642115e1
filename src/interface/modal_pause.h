#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakFirstPerson;

/// Freezes the game behind a modal screen, and afterwards puts back what it found.
class ModalPause {
public:
    /// Stops time and sound, frees the cursor, and drops the touches in progress.
    void Begin(OrnakFirstPerson* body);

    /// While the store's gate is up the game stays frozen, and the gate is told what to go back to instead.
    /// `capture` says whether the player gets control; by default they do if they had it.
    void End(std::optional<bool> capture = std::nullopt) const;

private:
    Handle<OrnakFirstPerson> player;
    float previousTimeScale = 1;
    bool previousAudioPause = false;
    bool previousCaptured = false;
};

/// No finger that is on the glass now will press anything, in play or on a screen.
void ClearPointers();

}  // namespace Quorvane

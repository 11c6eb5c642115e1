#pragma once

#include "dragon/opening/dragon_dialogue.h"

namespace Quorvane {

/// One GUI pass of the opening's own layer: the black, the player's eyelids, the dragon's line and the hint to skip.
struct OpeningOverlay {
    DragonDialogue& dialogue;
    const std::shared_ptr<Font>& font;
    std::string_view stage;
    std::string_view notice;
    float black = 0;
    float eyeOpen = 1;

    /// With touch input the HUD has a button for it instead.
    bool offersSkip = false;

    void Draw() const;
};

}  // namespace Quorvane

#pragma once

#include "engine/core/data/fields.h"

namespace Quorvane {

/// The document "tutorial".
struct RodedTutorialProfile {
    bool completed = false;
    bool restarted = false;
    ENGINE_FIELDS(RodedTutorialProfile, completed, restarted)
};

namespace RodedTutorialProgress {

/// Whatever the document says.
constexpr bool CanSkip() {
    return true;
}

/// Notes that the opening has been watched to its end.
void Complete();

/// Notes that the player has lost a run or given one up.
void Restart();

}  // namespace RodedTutorialProgress
}  // namespace Quorvane

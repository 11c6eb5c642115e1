#include "app/game.h"

#include "app/components.h"
#include "localization/localization.h"

namespace Quorvane {
namespace {

// Every static service, lower layers first. A test runs the game many times in one process, and nothing of one run may
// reach the next.
void ResetStatics() {
    RodedLocalization::Reset();
}

void Load() {
    RegisterGameComponents();
    ResetStatics();
}

}  // namespace

Program GameProgram() {
    return {.name = "Zerur", .version = ZERUR_VERSION, .load = Load, .unload = ResetStatics};
}

}  // namespace Quorvane

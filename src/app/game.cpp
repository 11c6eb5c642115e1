#include "app/game.h"

#include "app/components.h"
#include "interface/store/gate.h"
#include "interface/store/stand_in_screens.h"
#include "look/frame_pacing.h"
#include "look/mobile_memory.h"
#include "look/settings_runtime.h"
#include "model/reset.h"
#include "platform/local/local_services.h"
#include "sword/body/sword_collision.h"
#include "sword/looks/scrap_visual.h"
#include "widgets/widgets.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

// Every static service, lower layers first. A test runs the game many times in one process, and nothing of one run may
// reach the next.
void ResetStatics() {
    ResetModel();
    ResetPlatform();
    RodedMobileAssetMemory::Reset();
    RodedMobileMeshMemory::Reset();
    ResetWidgets();
    RodedSwordCollision::ResetAuthoredCache();
    RodedScrapVisual::Reset();
    PlayGates::Reset();
}

void Load() {
    RegisterGameComponents();
    ResetStatics();
    RodedSettingsRuntime::ConnectDevice();
    RodedFramePacing::Boot(PlayGates::MenuOpen);
    BootServices(LocalServices::Get().Ports());
    StandInScreens::Boot();
}

void Unload() {
    ResetStatics();
    LocalServices::Reset();
}

}  // namespace

Program GameProgram() {
    return {.name = "Zerur", .version = ZERUR_VERSION, .load = Load, .unload = Unload};
}

}  // namespace Quorvane

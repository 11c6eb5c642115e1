/*
 * Works out a frame rate from the player's setting, the focus and the pause menu, and hands it to
 * the engine. One persistent component, made by `Boot`, does this again on each update and on
 * changes of focus or pause.
 */
#include "look/frame_pacing.h"

#include <algorithm>

#include "engine/input/application.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr int kUnfocusedRate = 15;
constexpr int kHighestMenuRate = 30;

Handle<RodedFramePacing> instance;

}  // namespace

int RodedFramePacing::Target(int requested, bool focused, bool menu) {
    // Lost focus outranks both the menu and the setting.
    if (!focused) {
        return kUnfocusedRate;
    }
    // The menu only lowers the rate: a setting that normalizes to 60 gives 30, and one below 30
    // stays as it is.
    return menu ? std::min(Normalize(requested), kHighestMenuRate) : Normalize(requested);
}

void RodedFramePacing::Boot(bool (*menuOpen)()) {
    if (!instance) {
        SceneObject& object = CreateObject("Frame pacing");
        object.MakePersistent();
        instance = &object.AddComponent<RodedFramePacing>();
        instance->menuOpen = menuOpen;
        instance->Apply();
    }
}

void RodedFramePacing::Refresh() {
    if (instance) {
        instance->Apply();
    }
}

void RodedFramePacing::Apply() const {
    if (!Enabled()) {
        return;
    }
    Screen::SetVerticalSync(false);
    Application::SetRunsInBackground(false);
    const int requested = RodedUserSettings::Data().frameRate;
    Screen::SetTargetFrameRate(Target(requested, Application::Focused(), menuOpen && menuOpen()));
}

}  // namespace Quorvane

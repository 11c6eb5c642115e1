#pragma once

#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "quorvane.h"

namespace Quorvane {

/// The desktop's hints are laid out for a screen of 1920 by 1080, and scaled to the real one.
inline float DesktopScale() {
    return std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
}

/// Switches the GUI to those units, over the whole screen, and returns the size of the screen in them.
inline Vector2 UseDesktopCanvas() {
    Gui::State().transform = GuiTransform::Scaled(DesktopScale());
    return Screen::Size() / DesktopScale();
}

}  // namespace Quorvane

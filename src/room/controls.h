#pragma once

namespace Quorvane {

/// What the player can ask of the room, by touch or by keyboard and mouse.
enum class Control { Interact, Strike, Take, Secondary, Cancel, Rewind, PreviousUse, NextUse, Use };

/// True in one frame only.
bool Pressed(Control control);

}  // namespace Quorvane

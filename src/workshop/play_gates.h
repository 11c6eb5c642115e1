#pragma once

#include "quorvane.h"

/// The screens that hold play, for all that lies below them. Each screen reports here when it opens and closes.
namespace Quorvane::PlayGates {

bool MenuOpen();

/// The menu has used Escape, or the touch button for it, in this frame.
bool MenuConsumedEscape();

bool RewardDialogOpen();

/// Also true for the rest of the frame in which the dialog closed, so that the click that closed it does nothing else.
bool RewardDialogBlocks();

/// On a phone, the store has not let the player in, or has shut them out again.
bool StoreBlocks();

/// The menu or the debug console has the input.
bool InputTaken();

/// Any of them holds play.
bool AnyBlocks();

void SetMenuOpen(bool open);
void ConsumeEscape();
void SetRewardDialogOpen(bool open);
void Reset();

}  // namespace Quorvane::PlayGates

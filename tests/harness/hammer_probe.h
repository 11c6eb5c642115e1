#pragma once

#include "sword/sword.h"
#include "workshop/workshop.h"

namespace Testing {

/// How far the hammer, as it now stands and then lowered by `lowered`, reaches into the solid body of the form that
/// `sword` shows, and of the parts that its rigs turn at any angle: the farthest that a triangle of the form and a
/// piece of the hammer would have to move to part, and 0 when they are apart.
float HammerCrossing(const Quorvane::Workshop& room, const Quorvane::OrnakSword& sword, float lowered = 0);

}  // namespace Testing

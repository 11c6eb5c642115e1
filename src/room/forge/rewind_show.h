#pragma once

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakSword;

/// A clock turns backwards over the anvil, facing the player, while the pieces of a broken sword fly back together.
Routine ShowRewind(Handle<Transform> anvilSocket, Quaternion facing, Handle<OrnakSword> sword);

}  // namespace Quorvane

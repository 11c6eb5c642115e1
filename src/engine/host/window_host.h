#pragma once

#include <string>

#include "engine/core/profile.h"
#include "engine/host/program.h"

namespace Engine {

/// Plays `scene` in a window, with sound, until the program quits: by its own wish, by the window's closing, or on
/// SIGINT or SIGTERM. Throws `std::runtime_error`, with one line for the player, when it cannot start.
void RunInWindow(const Program& program, const Profile& profile, const std::string& scene);

}  // namespace Engine

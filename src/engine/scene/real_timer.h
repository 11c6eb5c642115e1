#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace Engine {

/// Calls `completed` once, after that much real time, whatever happens to the time scale or the scene. Ending the
/// subscription cancels it, and so do quitting and destroying the persistent object called `name` that keeps the time.
Subscription StartRealTimer(std::string name, double seconds, std::function<void()> completed);

}  // namespace Engine

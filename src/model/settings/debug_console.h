#pragma once

/// One of the gates that everything which reads input consults. The game ships without a console, so it never shuts.
namespace Quorvane::RodedDebugConsole {

constexpr bool IsOpen() {
    return false;
}

constexpr bool BlocksInput() {
    return IsOpen();
}

}  // namespace Quorvane::RodedDebugConsole

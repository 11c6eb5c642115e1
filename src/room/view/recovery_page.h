#pragma once

namespace Quorvane {

/// Covers a room that has failed half-way through something, and offers to load the scene again or to quit.
void DrawStartRecovery();

}  // namespace Quorvane

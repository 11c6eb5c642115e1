#pragma once

namespace Quorvane {

/// Puts every static service of this folder back as it was at the start, and lets go of what they had loaded.
void ResetWidgets();

}  // namespace Quorvane

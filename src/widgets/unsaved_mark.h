#pragma once

#include <memory>

#include "engine/gui/gui.h"
#include "quorvane.h"

/// The small plaque that stands in a corner for as long as progress cannot be saved: red wood in a gold rim, with the
/// words of the string tables. It stays still, takes no touch and hides nothing that the player must press.
namespace Quorvane::RodedUnsavedMark {

/// Its shape; a slot of another shape shows it as large as fits, in the middle.
inline constexpr float Ratio = 2.9f;

void Draw(const Rect& slot, const std::shared_ptr<Font>& font);

}  // namespace Quorvane::RodedUnsavedMark

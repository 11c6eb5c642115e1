#pragma once

#include <string_view>

/// The run slots, counted from 1. Each account remembers which is active. Main thread only.
namespace Quorvane::RodedSaveSlots {

inline constexpr int Count = 3;
inline constexpr std::string_view Preference = "Quorvane.ActiveSaveSlot";

/// The name of a slot's run document. This and `Select` throw `std::out_of_range` when there is no such slot.
std::string_view Document(int slot);

int Selected();
void Select(int slot);

/// Forgets the slots that were selected under test roots.
void Reset();

}  // namespace Quorvane::RodedSaveSlots

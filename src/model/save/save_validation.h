#pragma once

#include <string_view>

#include "quorvane.h"

namespace Quorvane {

struct RodedDiscoveries;
struct RodedSavedMemory;
struct RodedSavedRun;

/// Decides which documents may be read and written.
namespace RodedSaveValidation {

/// 1 to 64 of A-Z, a-z, 0-9, "_" and "-", so that no name can lead out of the save root.
bool ValidDocumentName(std::string_view name);

/// Whether the room could restore it: it is of a known schema, agrees with itself, holds only finite numbers and lists
/// of a sane length, and a generator state that can give a sequence. The record of an empty slot is valid.
bool ValidRun(const RodedSavedRun& run);

/// Only a codex in the current numbering can be valid.
bool ValidDiscoveries(const RodedDiscoveries& codex);

/// Whether this is what a run saved without a memory reads back with.
bool EmptyMemory(const RodedSavedMemory& memory);

}  // namespace RodedSaveValidation

}  // namespace Quorvane

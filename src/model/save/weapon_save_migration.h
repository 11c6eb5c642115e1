#pragma once

#include <string_view>

#include "quorvane.h"

namespace Quorvane {

struct RodedDiscoveries;
struct RodedSavedRun;

/// Brings documents from the old numbering of weapon forms to the current one.
namespace RodedWeaponSaveMigration {

/// False for a document that is current already. Throws `ProtectionException`, naming `name`, when it cannot be done.
bool Upgrade(RodedSavedRun& run, std::string_view name);
bool Upgrade(RodedDiscoveries& codex, std::string_view name);

/// Copies both files of a document aside, under names made from their contents. Throws when it cannot.
void BackupRawDocuments(std::string_view root, std::string_view name);

}  // namespace RodedWeaponSaveMigration

}  // namespace Quorvane

#pragma once

#include <span>
#include <string_view>

#include "engine/core/event.h"
#include "model/forms/weapon_forms.h"
#include "model/save/discoveries.h"

namespace Quorvane {

class RodedCampaign;
struct RodedItemDefinition;

/// The weapon forms and the items that the player has met, over all the runs of the account. Main thread only.
namespace RodedCodex {

const RodedDiscoveries& Discoveries();

/// Every form, met or not.
inline std::span<const RodedCodexEntry> Entries() {
    return RodedWeaponForms::CodexEntries();
}

inline int Id(const SwordState& sword) {
    return RodedWeaponForms::Id(sword);
}

/// Null for a form that has not been met. The pointer is good until the next discovery.
const RodedDiscovery* Find(int id);

/// Notes a sword's form and grade, and lets the achievements see it. Broken and debug swords do not count.
void Discover(const SwordState& sword, bool notify);

/// Raised when a form is met with `notify`, except the first, which every player starts with.
Event<const RodedCodexEntry&>& Discovered();

/// The player has looked at a form in the codex. This is saved at once.
void Seen(int id);

bool FoundRelic(std::string_view id);

/// Notes a relic or a consumable, if the catalogue has it.
void DiscoverRelic(std::string_view id);

/// Whether the codex shows an item: it has been found, or the achievement that unlocks it is earned.
bool KnownRelic(const RodedItemDefinition& item);

/// Whether the item needs no achievement, or that achievement is earned.
bool RelicUnlocked(const RodedItemDefinition& item);

/// Notes the goods that the merchant has on show, and saves in the background.
void ObserveMerchant(const RodedCampaign& run);

/// Notes what the run holds or has used.
void ObserveRelics(const RodedCampaign& run);

/// Saves any changes in the background, unless the store is busy. Cheap enough for every frame.
void SaveDiscoveryDeferred();

/// Saves any changes now. False when that failed.
bool Flush();

/// Forgets the record, unsaved changes included, so that it is read again.
void Reload();

/// Also drops every listener.
void Reset();

}  // namespace RodedCodex

}  // namespace Quorvane

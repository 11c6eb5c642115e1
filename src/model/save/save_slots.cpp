/*
 * Turns slot numbers into run document names and keeps the active slot in a preference per
 * account, or in a map in memory while a test root is set, when no preference is read or written.
 */
#include "model/save/save_slots.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/core/io/preferences.h"
#include "engine/core/log.h"
#include "model/save/save_profile.h"
#include "model/save/save_store.h"

namespace Quorvane::RodedSaveSlots {
namespace {

constexpr std::array<std::string_view, Count> kDocuments{"run", "run2", "run3"};

std::map<std::string, int> slotsOfTestRoots;

std::string AccountKey() {
    return std::string(Preference) + RodedTapTapSaveProfile::PreferenceSuffix();
}

// A stored number outside the range is pulled in rather than refused, so 7 reads as 3 and 0 as 1.
int StoredSlot(std::string_view key) {
    return std::clamp(Preferences::Integer(key, 1), 1, Count);
}

void StoreSlot(std::string_view key, int slot) {
    Preferences::SetInteger(key, slot);
    Guarded(Preference, Preferences::Save);
}

}  // namespace

std::string_view Document(int slot) {
    if (slot < 1 || slot > Count) {
        throw std::out_of_range("slot");
    }
    return kDocuments[slot - 1];
}

int Selected() {
    if (!RodedSaveStore::TestRoot.empty()) {
        return slotsOfTestRoots.try_emplace(RodedSaveStore::TestRoot, 1).first->second;
    }
    const std::string key = AccountKey();
    // While no account is bound the suffix is empty, so both keys are equal and nothing is
    // inherited.
    if (key != Preference && !Preferences::Has(key)) {
        // The account that inherits the saves from before sign-in also inherits their active slot.
        StoreSlot(key, RodedTapTapSaveProfile::UsesLegacyRoot() ? StoredSlot(Preference) : 1);
    }
    return StoredSlot(key);
}

void Select(int slot) {
    // Called only for its throw, so a bad slot changes nothing.
    Document(slot);
    // Done before the switch, so a pending write's completion still sees the old slot as selected.
    RodedSaveStore::FlushDeferred();
    if (RodedSaveStore::TestRoot.empty()) {
        StoreSlot(AccountKey(), slot);
    } else {
        slotsOfTestRoots[RodedSaveStore::TestRoot] = slot;
    }
}

void Reset() {
    slotsOfTestRoots.clear();
}

}  // namespace Quorvane::RodedSaveSlots

/*
 * Keeps the account's record of the forms and items met, and answers what the codex may show.
 * `Discover` passes each sword that counts to the achievements and then updates its own record,
 * while the merchant and run observers go through `DiscoverRelic`. The record is marked as changed
 * only when something new is found, so repeated observing causes no writes. Reads go through
 * `Discoveries`, which loads the record again when the save root has changed.
 */
#include "model/progress/codex.h"

#include <algorithm>

#include "model/progress/achievements.h"
#include "model/progress/kept_document.h"
#include "model/rules/economy.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

namespace Quorvane::RodedCodex {
namespace {

constexpr int kFirstForm = 1;

KeptDocument<RodedDiscoveries> discoveries(RodedDiscoveries::kDocument, RodedDiscoveries::CreateCurrent());
Event<const RodedCodexEntry&> discovered;

/// The form must have been met.
RodedDiscovery& ChangeDiscovery(int id) {
    // Nothing catches an unknown id here: it would dereference the end iterator. Callers ask
    // `Find` first.
    return *std::ranges::find(discoveries.Change().entries, id, &RodedDiscovery::id);
}

void Announce(int id) {
    const std::span<const RodedCodexEntry> entries = Entries();
    if (const auto entry = std::ranges::find(entries, id, &RodedCodexEntry::id); entry != entries.end()) {
        discovered.Raise(*entry);
    }
}

}  // namespace

const RodedDiscoveries& Discoveries() {
    return discoveries.Get();
}

const RodedDiscovery* Find(int id) {
    const std::vector<RodedDiscovery>& entries = Discoveries().entries;
    const auto found = std::ranges::find(entries, id, &RodedDiscovery::id);
    return found == entries.end() ? nullptr : &*found;
}

void Discover(const SwordState& sword, bool notify) {
    if (sword.broken || sword.debugSpawned) {
        return;
    }
    const int id = Id(sword);
    // Called for known forms too, since a higher grade can earn something that the form alone did
    // not.
    RodedAchievements::Observe(sword, notify);
    if (const RodedDiscovery* known = Find(id); !known) {
        // May move the entries, which makes pointers from `Find` invalid. The first form is
        // recorded like the others but not announced.
        discoveries.Change().entries.push_back({.id = id, .best = sword.grade});
        if (notify && id != kFirstForm) {
            Announce(id);
        }
    } else if (known->best < sword.grade) {
        // The best grade only rises: a sword of grade 9 leaves a best of 12 alone.
        ChangeDiscovery(id).best = sword.grade;
    }
    SaveDiscoveryDeferred();
}

Event<const RodedCodexEntry&>& Discovered() {
    return discovered;
}

void Seen(int id) {
    if (const RodedDiscovery* known = Find(id); known && !known->seen) {
        ChangeDiscovery(id).seen = true;
        Flush();
    }
}

bool FoundRelic(std::string_view id) {
    return std::ranges::count(Discoveries().relics, id) > 0;
}

// Does not save. `ObserveMerchant` does so after its loop, but after `ObserveRelics` the change
// waits for a later save.
void DiscoverRelic(std::string_view id) {
    if (RodedEconomy::Item(id) && !FoundRelic(id)) {
        discoveries.Change().relics.emplace_back(id);
    }
}

bool KnownRelic(const RodedItemDefinition& item) {
    // An item without an achievement is known only once found, although `RelicUnlocked` counts it
    // as unlocked from the start.
    return FoundRelic(item.id) || (!item.unlock.empty() && RodedAchievements::Has(item.unlock));
}

bool RelicUnlocked(const RodedItemDefinition& item) {
    return item.unlock.empty() || RodedAchievements::Has(item.unlock);
}

void ObserveMerchant(const RodedCampaign& run) {
    for (const RodedMerchantOffer& offer : run.merchantOffers) {
        if (!offer.IsSword() && !offer.sold) {
            DiscoverRelic(offer.id);
        }
    }
    SaveDiscoveryDeferred();
}

void ObserveRelics(const RodedCampaign& run) {
    for (const RodedRelic& relic : run.relics) {
        if (relic.rank > 0) {
            DiscoverRelic(relic.id);
        }
    }
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        if (item.consumable && run.Uses(item.id) > 0) {
            DiscoverRelic(item.id);
        }
    }
    // These two take effect as they are bought, so a run never holds uses of them.
    if (run.oblivionUsed > 0) {
        DiscoverRelic("oblivion");
    }
    if (run.deliveryBonus > 0) {
        DiscoverRelic("delivery");
    }
}

void SaveDiscoveryDeferred() {
    discoveries.SaveDeferred();
}

bool Flush() {
    return discoveries.Flush();
}

void Reload() {
    // Comes before `Forget`, so that the next read does not overtake a write that is still
    // waiting.
    RodedSaveStore::FlushDeferred();
    discoveries.Forget();
}

void Reset() {
    discoveries.Forget();
    discovered.Clear();
}

}  // namespace Quorvane::RodedCodex

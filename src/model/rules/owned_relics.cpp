/*
 * Turns a run's relic slots into the bitset that OwnedRelics answers from. The index from id to
 * bit is built once, on first use.
 */
#include "model/rules/owned_relics.h"

#include <unordered_map>

#include "model/run/campaign_state.h"

namespace Quorvane {
namespace {

std::unordered_map<std::string_view, std::size_t> IndexRelics() {
    std::unordered_map<std::string_view, std::size_t> indices;
    for (std::size_t i = 0; i < kRelicIds.size(); ++i) {
        indices.emplace(kRelicIds[i], i);
    }
    return indices;
}

}  // namespace

OwnedRelics::OwnedRelics(const CampaignState& run) {
    static const auto indices = IndexRelics();

    // Backwards, because the first slot that names a relic decides.
    for (auto slot = run.relics.rbegin(); slot != run.relics.rend(); ++slot) {
        // Ids that the rules do not know are skipped.
        if (const auto found = indices.find(slot->id); found != indices.end()) {
            // Assigned even when false: a first slot of rank 0 overrides a later one of rank 2.
            owned[found->second] = slot->rank > 0;
        }
    }
}

}  // namespace Quorvane

/*
 * Checks that a document's name and contents are fit to use. `ValidRun` works from coarse to fine:
 * schema and best appearance first, then, for an active run alone, a bounded walk over the whole
 * record, then the checks of single parts and of how they agree. The later checks lean on the
 * earlier ones, which have shown that the campaign exists, numbers are finite and lists are not
 * too long. The checks change nothing and give no reason for a refusal.
 */
#include "model/save/save_validation.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "engine/core/strings/utf8.h"
#include "model/forms/weapon_forms.h"
#include "model/save/ad_pass_store.h"
#include "model/save/discoveries.h"
#include "model/save/saved_run.h"

namespace Quorvane::RodedSaveValidation {
namespace {

constexpr std::size_t kLongestName = 64;
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";

constexpr std::size_t kLongestList = 4096;
constexpr int kLongestText = 4096;
constexpr int kDeepestNesting = 16;
constexpr std::size_t kNodesOfARun = 100'000;
// The budget grows with the swords: a run with 3 of them may hold 100,384 nodes.
constexpr std::size_t kNodesPerSword = 128;

constexpr int kLastRound = 10'000;
constexpr int kHighestGrade = 1000;
constexpr int kLastRackSlot = 1024;
constexpr int kLastTributePlace = 4095;
// Compared with squared lengths: a position must lie less than 1,000,000 from the origin, and a
// rotation must be longer than 0.0001.
constexpr float kFarthestSquared = 1e12f;
constexpr float kShortestRotationSquared = 1e-8f;
constexpr float kWidestView = 180;

// Only `value` decides the type, so plain int limits also work for a size. NaN fails both
// comparisons and is outside every range.
template <class T>
bool Within(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value >= low && value <= high;
}

// No text has more characters than bytes, so the count is made only past 4096 bytes: 5,000 bytes
// holding 2,500 two-byte characters pass.
bool ShortEnough(std::string_view text) {
    return std::ssize(text) <= kLongestText || Utf8::Length(text) <= kLongestText;
}

/// Visits every saved value of a record, and fails at a number that is not finite or at anything too big.
class BoundedWalk {
public:
    explicit BoundedWalk(std::size_t maxNodes) : nodesLeft(maxNodes) {}

    // Each record and list costs a node besides its contents: a list of 3 numbers costs 4.
    template <class T>
    bool Bounded(const T& value, int depth = 0) {
        if (depth > kDeepestNesting || nodesLeft == 0) {
            return false;
        }
        --nodesLeft;
        return Contents(value, depth);
    }

    // An absent value costs nothing, and a present one adds no depth of its own.
    template <class T>
    bool Bounded(const std::optional<T>& value, int depth) {
        return !value || Bounded(*value, depth);
    }

private:
    template <class T>
    bool Contents(const T& value, int depth) {
        // Floating-point types are scalars too, so they have to be caught before the next branch,
        // which accepts without looking.
        if constexpr (std::floating_point<T>) {
            return std::isfinite(value);
        } else if constexpr (std::is_scalar_v<T>) {
            return true;
        } else if constexpr (std::same_as<T, std::string>) {
            return ShortEnough(value);
        } else if constexpr (Record<T>) {
            bool passes = true;
            ForEachField(value, [&](const char*, const auto& field) { passes = passes && Bounded(field, depth + 1); });
            return passes;
        } else {
            return value.size() <= kLongestList &&
                   std::ranges::all_of(value, [&](const auto& item) { return Bounded(item, depth + 1); });
        }
    }

    std::size_t nodesLeft;
};

bool Pose(Vector3 position, Quaternion rotation) {
    const auto [x, y, z, w] = rotation;
    return Dot(position, position) < kFarthestSquared && x * x + y * y + z * z + w * w > kShortestRotationSquared;
}

bool Defined(RodedOutcome outcome) {
    return Within(outcome, RodedOutcome::Destruction, RodedOutcome::GreatSuccess);
}

bool Effects(const RodedSwordEffects& effects) {
    return effects.royalLevels >= 0 && effects.chimeLevels >= 0 && effects.bronzeTickets >= 0 &&
           effects.growthBase >= 0 && (!effects.hasPreviousOutcome || Defined(effects.previousOutcome));
}

bool Sword(const RodedSavedSword& sword) {
    return sword.serial >= 0 && Within(sword.grade, 0, kHighestGrade) && sword.strikes >= 0 && sword.value >= 0 &&
           sword.feverRemaining >= 0 && Within(sword.place, SwordState::Place::Floor, SwordState::Place::Destroyed) &&
           Defined(sword.lastOutcome) && Within(sword.element, RodedElement::Iron, RodedElement::Lightning) &&
           Pose(sword.position, sword.rotation) && Effects(sword.effects);
}

bool Tickets(const std::vector<int>& tickets) {
    // The size comes first because the minimum of an empty list is undefined.
    return tickets.size() == kOutcomeCount && std::ranges::min(tickets) >= 0;
}

/// Whether every sword's `position` is -1 for none, or one up to `Last` that no other sword has.
template <int Last>
bool OneSwordToAPosition(const std::vector<RodedSavedSword>& swords, int RodedSavedSword::* position) {
    std::bitset<Last + 1> taken;
    for (const RodedSavedSword& sword : swords) {
        const int index = sword.*position;
        if (index == -1) {
            continue;
        }
        // The range has to be tested before `taken` is indexed. Racks -1, 5, -1 pass, while 5, 5
        // fails at the second and -2 at once.
        if (!Within(index, 0, Last) || taken[index]) {
            return false;
        }
        taken[index] = true;
    }
    return true;
}

bool Swords(const std::vector<RodedSavedSword>& swords) {
    return std::ranges::all_of(swords, Sword) && OneSwordToAPosition<kLastRackSlot>(swords, &RodedSavedSword::rack) &&
           OneSwordToAPosition<kLastTributePlace>(swords, &RodedSavedSword::tribute) &&
           std::ranges::count(swords, SwordState::Place::Held, &RodedSavedSword::place) <= 1 &&
           std::ranges::count(swords, SwordState::Place::Anvil, &RodedSavedSword::place) <= 1;
}

// A run without an id is given one when its ad pass is bound; a run whose id names no document could never start.
bool PassRunId(std::string_view id) {
    return id.empty() || RodedAdPassStore::UsableRunId(id);
}

bool Campaign(const RodedCampaign& run) {
    return Within(run.round, 1, kLastRound) && PassRunId(run.adPassRunId) &&
           run.relics.size() == RodedCampaign::kRelicSlots && run.offers.size() == RodedCampaign::kOfferSlots &&
           (!run.tapRewindGiftClaimed || run.tapRewindGiftOffered) &&
           Within(run.starterRelicState, RodedCampaign::kStarterNotOffered, RodedCampaign::kStarterChosen) &&
           Within(run.inheritCharge, 0, RodedSwordEffects::kFullCharge) &&
           Within(run.inheritanceChargeGrant, 0, RodedSwordEffects::kFullCharge) && run.paidRerolls >= 0 &&
           run.freeRerollUsedRound >= 0 && run.breakGoldEarned >= 0 && Tickets(run.ossuaryTickets);
}

bool Rescue(const RodedSavedRun& saved) {
    const RodedCampaign& run = *saved.campaign;
    const bool rescued = run.settled && !run.finished && run.missedTributes < RodedCampaign::kFatalAnger;
    return saved.rescuedSettlementCredits >= 0 && (!saved.awaitingRescuedNextDay || rescued);
}

bool StarterChoice(const RodedCampaign& run) {
    // The offer counts itself too, so a count of 1 means that no other has its id.
    return run.shopping && std::ranges::all_of(run.offers, [&](const RodedOffer& offer) {
               return !offer.sold && offer.price == 0 &&
                      std::ranges::count(RodedCampaign::StarterRelicPool, offer.id) == 1 &&
                      std::ranges::count(run.offers, offer.id, &RodedOffer::id) == 1;
           });
}

bool Opening(const RodedSavedRun& saved) {
    const RodedCampaign& run = *saved.campaign;
    // With checkpoint 0 no starter relic may be pending. Any other value must equal the campaign's
    // starter state, and the run must still be in round 1 with no swords, neither settled nor
    // finished.
    if (saved.openingCheckpoint == 0) {
        return !run.StarterRelicPending();
    }
    return run.starterRelicState == saved.openingCheckpoint && run.round == 1 && saved.swords.empty() && !run.settled &&
           !run.finished && (!run.StarterRelicPending() || StarterChoice(run));
}

bool Player(const RodedSavedRun& run) {
    return run.fov > 0 && run.fov < kWidestView && run.cooldown >= 0 && Pose(run.playerEye, run.playerRotation);
}

// A generator of all zeros gives zero for ever, so every roll of the run would come out the same.
bool Generator(const RandomState& random) {
    return random != RandomState{};
}

bool Memory(const RodedSavedRun& run) {
    // An empty memory is tested first: its index 0 would fail for a run without swords, and its
    // zero rotation would fail `Pose`.
    return !run.memory || EmptyMemory(*run.memory) ||
           (run.memory->swordIndex >= 0 && run.memory->swordIndex < std::ssize(run.swords) &&
            Sword(run.memory->before));
}

}  // namespace

bool ValidDocumentName(std::string_view name) {
    // The length test is needed for the empty name, in which no forbidden character can be found.
    return Within(name.size(), 1, kLongestName) && name.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

bool ValidRun(const RodedSavedRun& run) {
    if (!Within(run.schema, 1, RodedSavedRun::CurrentSchema)) {
        return false;
    }
    // Applies to inactive runs too, though not to older schemas, whose value is left unchecked.
    if (run.schema == RodedSavedRun::CurrentSchema && run.campaign &&
        !Within(run.campaign->Record.bestAppearance, 1, RodedWeaponForms::Count)) {
        return false;
    }
    if (!run.active) {
        return true;
    }
    // The campaign comes first because the later checks dereference it, and the walk comes before
    // `Pose`, which would let an infinite rotation through.
    return run.campaign && BoundedWalk(kNodesOfARun + kNodesPerSword * run.swords.size()).Bounded(run) &&
           Campaign(*run.campaign) && Rescue(run) && Opening(run) && Player(run) && Swords(run.swords) && Memory(run) &&
           Generator(run.random);
}

bool ValidDiscoveries(const RodedDiscoveries& codex) {
    // One bit more than there are forms lets an id index its own bit; bit 0 stays unused. A second
    // entry with the same id is refused.
    std::bitset<RodedWeaponForms::Count + 1> met;
    for (const RodedDiscovery& entry : codex.entries) {
        if (!Within(entry.id, 1, RodedWeaponForms::Count) || met[entry.id] || entry.best < 0) {
            return false;
        }
        met[entry.id] = true;
    }
    return codex.formIdSchemaVersion == RodedDiscoveries::CurrentFormIdSchemaVersion &&
           codex.relics.size() <= kLongestList && std::ranges::all_of(codex.relics, ShortEnough);
}

// Looks at a few telling fields, not the whole sword. Four zeros are no rotation that `Pose`
// accepts, so a memory with a valid sword cannot match.
bool EmptyMemory(const RodedSavedMemory& memory) {
    const RodedSavedSword& sword = memory.before;
    const auto [x, y, z, w] = sword.rotation;
    return memory.swordIndex == 0 && sword.serial == 0 && sword.strikes == 0 && !sword.active && sword.value == 0 &&
           x == 0 && y == 0 && z == 0 && w == 0;
}

}  // namespace Quorvane::RodedSaveValidation

/*
 * Turns the state of swords, the figures of a run and the codex's record into earned achievements.
 * The observers only decide which ids are due. They all hand them to `Earn`, which refuses an id
 * that the catalogue lacks or that is already recorded, so observing the same thing again is
 * harmless. The catalogue loads on first use and stays until `Reset`, while the earned ids live in
 * a kept document that follows the save root. `Initialize` also hooks `Has` into the economy, and
 * `Reset` takes that hook out again.
 */
#include "model/progress/achievements.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "model/progress/codex.h"
#include "model/progress/kept_document.h"
#include "model/rules/economy.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

namespace Quorvane::RodedAchievements {
namespace {

constexpr std::string_view kCatalogue = "Zerur/Achievements";
constexpr std::string_view kFirstTen = "RODED_FIRST10";
constexpr int kFirstTenGrade = 10;
constexpr int kMasterGrade = 20;

struct RunCondition {
    std::string_view id;
    bool (*holds)(const RodedCampaign& run);
};

// The size must match the rows: a row too few would leave a null `holds`, which `ObserveRun` would
// call.
constexpr std::array<RunCondition, 6> kRunConditions{{
    {"RODED_BROKEN10", [](const RodedCampaign& run) { return run.brokenSwords >= 10; }},
    {"RODED_FRENZY5", [](const RodedCampaign& run) { return run.feverEvents >= 5; }},
    {"RODED_TRIPLETRIBUTE", [](const RodedCampaign& run) { return run.overpaidTriple; }},
    {"RODED_LASTCHANCE", [](const RodedCampaign& run) { return run.lastRagePaid; }},
    {"RODED_SOLDOUT", [](const RodedCampaign& run) { return run.merchantSoldOut; }},
    {"RODED_OVERTIME3", [](const RodedCampaign& run) { return run.endlessPaidTributes >= 3; }},
}};

// Holds the answers, not the raw figures: going from 10 broken swords to 11 leaves it equal, and
// going from 9 to 10 does not.
struct RunObservation {
    Identity run;
    std::bitset<kRunConditions.size()> conditions;

    bool operator==(const RunObservation&) const = default;
};

std::shared_ptr<const RodedAchievementCatalogue> catalogue;
KeptDocument<RodedAchievementProgress> progress("achievements");
Event<const RodedAchievementDefinition&> unlocked;
// Empty until the first `ObserveRun`, so that call always counts as a change.
std::optional<RunObservation> lastObservation;
int runObservationCount = 0;

/// The family of the forms that the sword grows into, from 1 to 9.
int Family(const SwordState& sword) {
    constexpr int kWorldTree = 7;
    constexpr int kSeafood = 8;
    constexpr int kFunerary = 9;
    if (sword.IsSpecial()) {
        return sword.funerary ? kFunerary : (sword.seafood ? kSeafood : kWorldTree);
    }
    // Parent 2 with branch 0 gives 2 * 2 + 0 + 1 = 5. The clamps keep plain swords within 1 to 6,
    // clear of the special families.
    return 2 * std::clamp(sword.visualParent, 0, 2) + std::clamp(sword.visualBranch, 0, 1) + 1;
}

}  // namespace

std::span<const RodedAchievementDefinition> Definitions() {
    if (!catalogue) {
        const auto loaded = Resources::Load<RodedAchievementCatalogue>(kCatalogue);
        // A failed load is kept as an empty catalogue, so it is not tried again on each call.
        // Nothing can be earned then until `Reset`.
        catalogue = loaded ? loaded : std::make_shared<RodedAchievementCatalogue>();
    }
    return catalogue->entries;
}

const RodedAchievementDefinition* Find(std::string_view id) {
    const auto found = std::ranges::find(Definitions(), id, &RodedAchievementDefinition::id);
    return found == Definitions().end() ? nullptr : &*found;
}

const RodedAchievementProgress& Progress() {
    return progress.Get();
}

bool Has(std::string_view id) {
    return std::ranges::count(Progress().earned, id) > 0;
}

bool Earn(std::string_view id, bool notify) {
    const RodedAchievementDefinition* definition = Find(id);
    if (!definition || Has(id)) {
        return false;
    }
    // Recorded before the event is raised, so a listener that asks `Has` already gets true.
    progress.Change().earned.push_back(definition->id);
    SaveDeferred();
    if (notify) {
        unlocked.Raise(*definition);
    }
    return true;
}

Event<const RodedAchievementDefinition&>& Unlocked() {
    return unlocked;
}

void ObserveFamily(int family, int grade, bool notify) {
    // One call can earn several: grade 25 takes both a grade 20 and a grade 25 entry of its
    // family. Listeners run inside this loop, so they must not call `Reset`, which lets go of the
    // catalogue.
    for (const RodedAchievementDefinition& definition : Definitions()) {
        // Family 0 is both the early forms' family and the mark of the achievements that no form earns.
        if (family != 0 && definition.family == family && definition.grade <= grade) {
            Earn(definition.id, notify);
        }
    }
}

void Observe(const SwordState& sword, bool notify) {
    if (sword.broken || sword.debugSpawned || sword.grade < kFirstTenGrade) {
        return;
    }
    // Silent whatever `notify` says.
    Earn(kFirstTen, false);
    if (sword.grade >= kMasterGrade) {
        ObserveFamily(Family(sword), sword.grade, notify);
    }
}

void ObserveRun(const RodedCampaign& run) {
    RunObservation observation{run.identity, {}};
    for (std::size_t i = 0; i < kRunConditions.size(); ++i) {
        observation.conditions[i] = kRunConditions[i].holds(run);
    }
    // Stores the new observation and compares the old one in a single step. A new run with the
    // same answers still differs by its identity.
    if (std::exchange(lastObservation, observation) == observation) {
        return;
    }
    ++runObservationCount;
    for (const RunCondition& condition : kRunConditions) {
        if (condition.holds(run)) {
            Earn(condition.id, true);
        }
    }
}

int RunObservationCount() {
    return runObservationCount;
}

void Initialize() {
    RodedEconomy::PermanentUnlock = Has;
    for (const RodedDiscovery& discovery : RodedCodex::Discoveries().entries) {
        if (discovery.best < kFirstTenGrade) {
            continue;
        }
        Earn(kFirstTen, false);
        // A form with a best grade of 14 earns the entries of its family up to grade 14. An id
        // without a form definition is passed over.
        if (const RodedWeaponFormDefinition* form = RodedWeaponForms::Find(discovery.id)) {
            ObserveFamily(form->family, discovery.best, false);
        }
    }
    // If this write fails, the record stays unsaved and a later `SaveDeferred` tries again.
    Flush();
}

void SaveDeferred() {
    progress.SaveDeferred();
}

bool Flush() {
    return progress.Flush();
}

void Reset() {
    catalogue.reset();
    progress.Forget();
    unlocked.Clear();
    lastObservation.reset();
    runObservationCount = 0;
    RodedEconomy::PermanentUnlock = [](std::string_view) { return false; };
}

}  // namespace Quorvane::RodedAchievements

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/fields.h"
#include "engine/core/event.h"
#include "quorvane.h"

namespace Quorvane {

class RodedCampaign;
struct SwordState;

struct RodedAchievementDefinition {
    std::string id;

    /// The relic that earning it unlocks.
    std::string relic;

    // Its title and description. The string tables' "achievement.<id>.description" comes before the latter.
    std::string ko;
    std::string en;
    std::string descriptionKo;
    std::string descriptionEn;

    /// When this is not 0, a sword of that weapon family earns it by reaching `grade`.
    int family = 0;
    int grade = 20;
    ENGINE_FIELDS(RodedAchievementDefinition, id, relic, ko, en, descriptionKo, descriptionEn, family, grade)
};

/// The resource "Zerur/Achievements".
struct RodedAchievementCatalogue {
    std::vector<RodedAchievementDefinition> entries;
    ENGINE_FIELDS(RodedAchievementCatalogue, entries)
};

/// The document "achievements": ids in the order in which they were earned.
struct RodedAchievementProgress {
    std::vector<std::string> earned;
    ENGINE_FIELDS(RodedAchievementProgress, earned)
};

/// What the player has achieved, over all the runs of the account. Main thread only.
namespace RodedAchievements {

// The achievements that are earned from outside; swords and runs earn the rest by being observed.
inline constexpr std::string_view kClear = "RODED_CLEAR";
inline constexpr std::string_view kFirstDeath = "RODED_FIRSTDEATH";
inline constexpr std::string_view kFirstFrenzy = "RODED_FIRSTFRENZY";

/// These last until `Reset`.
std::span<const RodedAchievementDefinition> Definitions();

/// Null for an id that the catalogue lacks.
const RodedAchievementDefinition* Find(std::string_view id);

const RodedAchievementProgress& Progress();
bool Has(std::string_view id);

/// True when the catalogue has it and it was not earned before. It is saved in the background.
bool Earn(std::string_view id, bool notify);

/// Raised when one is earned with `notify`.
Event<const RodedAchievementDefinition&>& Unlocked();

void ObserveFamily(int family, int grade, bool notify);

/// Broken and debug swords earn nothing.
void Observe(const SwordState& sword, bool notify);

/// Earns what the run's figures deserve. Cheap enough for every frame.
void ObserveRun(const RodedCampaign& run);

/// How many calls of `ObserveRun` found another run or other figures than the call before.
int RunObservationCount();

/// Lets the shop offer the relics that are unlocked, and silently catches up with what the codex already shows.
void Initialize();

/// Saves any changes in the background, unless the store is busy. Cheap enough for every frame.
void SaveDeferred();

/// Saves any changes now. False when that failed.
bool Flush();

/// Forgets everything, drops every listener and locks the relics again.
void Reset();

}  // namespace RodedAchievements

}  // namespace Quorvane

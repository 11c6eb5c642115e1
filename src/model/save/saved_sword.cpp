#include "model/save/saved_sword.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/data/record_copy.h"
#include "engine/core/time.h"

namespace Quorvane {
namespace {

constexpr int kLastNoviceGrade = 4;

static_assert(SavesEveryMember<SwordState>(), "Each member of a sword is copied to its saved copy, or live only.");
static_assert(SharesEveryFieldName<SwordState, RodedSavedSword>());

/// The place of a sword that is written back is the room's to give, its protections are merged, and its effects are
/// copied whole, so that what the last blow left in them unsaved does not outlive a rewind.
constexpr auto kCopiedApart = std::to_array<std::string_view>({
    "place",
    "effects",
    "noviceReachedFive",
    "noviceRewindUsed",
    "noviceRewindPending",
    "adReforgeOffered",
    "adReforgeUsed",
});
static_assert(ListsEachName<SwordState>(kCopiedApart) && ListsEachName<RodedSavedSword>(kCopiedApart),
              "A field that the sword's saved copy takes apart must be a field of both.");

/// What passes unchanged between a sword and its record, in either direction.
template <class From, class To>
void CopyRuleState(const From& from, To& to) {
    CopyFieldsByName(from, to, kCopiedApart);
    to.effects = SavedCopy(from.effects);
}

/// What either side has spent stays spent.
template <class From, class To>
void MergeProtections(const From& from, To& to) {
    to.noviceReachedFive |= from.noviceReachedFive || std::max(from.grade, from.highestVisualGrade) > kLastNoviceGrade;
    to.noviceRewindUsed |= from.noviceRewindUsed;
    to.noviceRewindPending = from.noviceRewindPending && !to.noviceRewindUsed;
    to.adReforgeUsed |= from.adReforgeUsed;
    to.adReforgeOffered |= from.adReforgeOffered || to.adReforgeUsed;
}

}  // namespace

RodedSavedSword RodedSavedSword::Capture(const SwordState& sword) {
    RodedSavedSword saved;
    CopyRuleState(sword, saved);
    MergeProtections(sword, saved);
    saved.place = sword.place;
    saved.feverRemaining = std::max(0.0f, sword.effects.feverUntil - Time::Now());
    return saved;
}

void RodedSavedSword::Apply(SwordState& sword) const {
    CopyRuleState(*this, sword);
    MergeProtections(*this, sword);
    sword.effects.feverUntil = feverRemaining > 0 ? Time::Now() + feverRemaining : 0;
}

}  // namespace Quorvane

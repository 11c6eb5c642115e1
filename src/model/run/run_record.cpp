/*
 * Keeps the best whole sword of a run and turns the run's figures into text.
 */
#include "model/run/run_record.h"

#include <fmt/core.h>

#include "model/forms/weapon_forms.h"
#include "model/rules/sword_state.h"

namespace Quorvane {

void RodedRunRecord::Observe(const SwordState& sword) {
    // A tie keeps the earlier sword, and as the best starts at -1, a first sword of grade 0
    // counts.
    if (!sword.broken && sword.grade > highestGrade) {
        highestGrade = sword.grade;
        bestAppearance = RodedWeaponForms::Id(sword);
        bestName = RodedWeaponForms::FallbackNameForId(bestAppearance);
    }
}

std::string RodedRunRecord::Duration() const {
    // 3725.9 seconds become 3725, which is 62 minutes and 5 seconds, shown as "01:02:05".
    const int whole = std::max(0, FloorToInt(seconds));
    const int minutes = whole / 60;
    return minutes < 60 ? fmt::format("{:02}:{:02}", minutes, whole % 60)
                        : fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, whole % 60);
}

std::string RodedRunRecord::BestSword() const {
    return highestGrade < 0 ? "—" : fmt::format("{}  +{}", RodedWeaponForms::NameForId(bestAppearance), highestGrade);
}

}  // namespace Quorvane

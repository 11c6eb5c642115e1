/*
 * Gives the economy record its behaviour: quotas by day, item texts cached per language version,
 * and the check that `Adopt` makes before a record is used.
 */
#include "model/rules/economy_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "localization/localization.h"
#include "model/rules/economy.h"

namespace Quorvane {

double RodedEconomyConfig::Quota(int day) const {
    return RodedEconomy::QuotaOnDay(quotas, endlessGrowth, day);
}

const std::string& RodedItemDefinition::CachedText::Of(const std::string& itemId, std::string_view suffix,
                                                       const std::string& itemFallback) {
    // The id and fallback are compared as well as the version, so an item whose fields are changed
    // or assigned over does not keep a stale text.
    if (version != RodedLocalization::Version() || id != itemId || fallback != itemFallback) {
        version = RodedLocalization::Version();
        id = itemId;
        fallback = itemFallback;
        text = RodedLocalization::T(fmt::format("item.{}{}", id, suffix), fallback);
    }
    return text;
}

std::optional<std::string> RodedEconomyData::Fault() const {
    if (config.quotas.empty()) {
        return "the quota table is empty";
    }
    if (config.breakCurve.empty()) {
        return "the break curve is empty";
    }
    for (std::size_t grade = 0; grade < config.breakCurve.size(); ++grade) {
        const double chance = config.breakCurve[grade];
        // Written as a negation so that NaN, which fails every comparison, is refused too. A
        // chance of 1 is barred because `Danger` divides by 1 - chance.
        if (!(chance >= 0 && chance < 1)) {
            return fmt::format("the break curve has {} at grade {}, which is outside [0, 1)", chance, grade);
        }
    }
    if (items.empty()) {
        return "the item catalogue is empty";
    }
    return std::nullopt;
}

}  // namespace Quorvane

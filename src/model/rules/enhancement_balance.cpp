/*
 * Computes outcome chances, sword values and grade steps, and formats gold for display. Chances
 * from the table take two stages: ShareTickets splits the tickets into fractional amounts, then
 * WholeTickets turns those into counts that still add up to kTicketCount. With useRelicDeck on,
 * RodedEconomy::Chances supplies them instead.
 */
#include "model/rules/enhancement_balance.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/strings/number_format.h"
#include "localization/localization.h"
#include "model/rules/deck.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

// At this cap a weight grows to 1,001 times itself.
constexpr float kHighestBonusPercent = 100000;

// Keeps an amount that should be whole from being floored to the ticket below.
constexpr double kFloorSlack = 1e-8;

using TicketAmounts = std::array<double, kOutcomeCount>;

/// A word that stands for `size` gold in amounts below `limit`.
struct MoneyUnit {
    double limit;
    double size;
    const char* word;
};

constexpr double kShortenedMoney = 1e9;
// Units must stand in rising order of limit, because Money takes the first one whose limit exceeds
// the amount.
constexpr std::array<MoneyUnit, 2> kEnglishUnits{{{1e12, 1e9, "B"}, {1e15, 1e12, "T"}}};
constexpr std::array<MoneyUnit, 2> kKoreanUnits{{{1e12, 1e8, "억"}, {1e16, 1e12, "조"}}};

/// The break percentage is taken as it stands, and the other outcomes share the rest by weight.
TicketAmounts ShareTickets(const RodedChanceRow& row, const RodedProbabilityModifiers& modifiers) {
    // A negative or non-finite entry throws here, before it can skew the shares.
    if (!std::ranges::all_of(row.Values(), [](float value) { return std::isfinite(value) && value >= 0; })) {
        throw std::logic_error("Invalid forge probability.");
    }
    const auto boosted = [](float weight, float bonus) {
        return weight * (1 + RodedEnhancementBalance::SafeBonus(bonus) / 100);
    };
    // A bonus of 50 turns a weight of 10 into 15. It takes its share from the other weighted
    // outcomes and leaves the break tickets as they are.
    const float success = boosted(row.success, modifiers.successWeightBonusPercent);
    const float great = boosted(row.greatSuccess, modifiers.greatSuccessWeightBonusPercent);
    // Ten tickets to the percent: 12.34 becomes 123. Rounding here makes the count whole, so
    // WholeTickets has no fraction of it to hand out.
    const float breaks = std::round(std::min(row.destruction, 100.0f) * 10);
    const float rest = kTicketCount - breaks;
    const double total = static_cast<double>(row.damage) + row.hold + success + great;
    // With no weight to share by, the whole rest goes to hold, which also avoids dividing by zero.
    if (total <= 0) {
        return {breaks, 0, rest, 0, 0};
    }
    return {breaks, row.damage * rest / total, row.hold * rest / total, success * rest / total, great * rest / total};
}

/// The tickets that flooring leaves over go to the largest fractions, but never to destruction.
RodedChances WholeTickets(const TicketAmounts& amounts) {
    std::array<int, kOutcomeCount> counts{};
    TicketAmounts fractions{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = FloorToInt(amounts[i] + kFloorSlack);
        fractions[i] = amounts[i] - counts[i];
    }
    const double dealt = std::accumulate(counts.begin(), counts.end(), 0.0);
    if (dealt > kTicketCount) {
        throw std::logic_error("Zerur probability rounding overflow.");
    }
    for (int left = kTicketCount - TruncateToInt(dealt); left > 0; --left) {
        // The search starts past index 0, which is destruction. Fractions of 0.3, 0.3 and 0.4
        // leave one ticket, and it goes to the 0.4; on a tie the earlier outcome wins. Setting the
        // winner to -1 keeps it from taking a second ticket before the others have had one.
        const auto largest = std::max_element(fractions.begin() + 1, fractions.end());
        ++counts[static_cast<std::size_t>(largest - fractions.begin())];
        *largest = -1;
    }
    return RodedChances::FromCounts(counts);
}

}  // namespace

RodedChances RodedEnhancementBalance::GetChances(int grade, const RodedProbabilityModifiers& modifiers) const {
    // Neither the rows nor the modifiers have a say on this path.
    if (useRelicDeck) {
        return RodedEconomy::Chances(grade, RodedCampaign(), 1, false);
    }
    // maxGrade is itself a valid index, so a maxGrade of 99 needs 100 rows.
    if (maxGrade < 0 || std::ssize(rows) <= maxGrade) {
        throw std::logic_error("Missing grade probability table.");
    }
    return WholeTickets(ShareTickets(rows[static_cast<std::size_t>(Clamp(grade, 0, maxGrade))], modifiers));
}

// The factor is held to at least 1, whatever the bonus takes away. With the default figures, grade
// 2 gives 320 x 1.5 x 1.5 = 720 before capping and rounding. A base of 0 times an overflowed power
// is NaN, which counts as 0.
double RodedEnhancementBalance::ValueAt(int grade, float multiplierBonus) const {
    const double factor = std::max(1.0f, gradeMultiplier + (std::isfinite(multiplierBonus) ? multiplierBonus : 0));
    const double value = baseValue * std::pow(factor, Clamp(grade, 0, maxGrade));
    return std::isnan(value) ? 0 : RodedEconomy::Round(RodedEconomy::Capped(value));
}

// The sum is made in double, so that a huge grade cannot overflow before the clamp. Damage at
// grade 0 leaves it at 0.
int RodedEnhancementBalance::GradeAfter(int grade, RodedOutcome outcome) const {
    return TruncateToInt(Clamp(static_cast<double>(grade) + GradeStep(outcome), 0, maxGrade));
}

// Infinity gives 0, not the cap.
float RodedEnhancementBalance::SafeBonus(float bonus) {
    return std::isfinite(bonus) ? Clamp(bonus, 0, kHighestBonusPercent) : 0;
}

std::string RodedEnhancementBalance::Label(RodedOutcome outcome) {
    switch (outcome) {
        case RodedOutcome::Destruction:
            return RodedLocalization::T("ui.3956478e26");
        case RodedOutcome::Damage:
            return RodedLocalization::T("ui.ea06c739f7");
        case RodedOutcome::Hold:
            return RodedLocalization::T("ui.bb3ad48c0b");
        case RodedOutcome::Success:
            return RodedLocalization::T("ui.23b6441130");
        default:
            return RodedLocalization::T("ui.4f1a07cbb0");
    }
}

std::string RodedEnhancementBalance::Money(double value) {
    // The order of the arguments matters: with 0.0 first, NaN comes out as 0.
    value = std::max(0.0, value);
    if (value < kShortenedMoney) {
        return FormatGrouped(value);
    }
    // 1.5e9 is 1.5 of the English "B" but 15 of the first Korean unit. Limits are exclusive, so
    // 1e12 already takes the second unit.
    for (const MoneyUnit& unit : RodedLocalization::IsEnglish() ? kEnglishUnits : kKoreanUnits) {
        if (value < unit.limit) {
            return FormatTrimmed(value / unit.size, 2) + unit.word;
        }
    }
    return FormatScientific(value, 3);
}

}  // namespace Quorvane

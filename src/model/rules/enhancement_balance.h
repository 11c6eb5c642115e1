#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/fields.h"
#include "model/rules/chances.h"

namespace Quorvane {

/// One grade of the chance table: a break percentage, and weights by which the other outcomes share the rest.
struct RodedChanceRow {
    /// For the reader of the file. Rows are found by position.
    int grade = 0;
    float destruction = 0;
    float damage = 0;
    float hold = 0;
    float success = 0;
    float greatSuccess = 0;
    ENGINE_FIELDS(RodedChanceRow, grade, destruction, damage, hold, success, greatSuccess)

    std::array<float, kOutcomeCount> Values() const { return {destruction, damage, hold, success, greatSuccess}; }
};

/// The room's bonuses on the weights of the chance table.
struct RodedProbabilityModifiers {
    float successWeightBonusPercent = 0;
    float greatSuccessWeightBonusPercent = 0;
    ENGINE_FIELDS(RodedProbabilityModifiers, successWeightBonusPercent, greatSuccessWeightBonusPercent)
};

/// The balance asset: what a grade is worth, and where the chances come from.
struct RodedEnhancementBalance {
    static constexpr std::string_view ResourcePath = "Zerur/EnhancementBalance";

    double baseValue = 320;
    float gradeMultiplier = 1.5f;
    int maxGrade = 99;
    double openingQuota = 1800;

    /// When this is off, the chances come from `rows`, one for each grade from 0 to `maxGrade`.
    bool useRelicDeck = true;
    std::vector<RodedChanceRow> rows;
    ENGINE_FIELDS(RodedEnhancementBalance, baseValue, gradeMultiplier, maxGrade, openingQuota, useRelicDeck, rows)

    /// The chances of a grade in a run without relics. Throws `std::logic_error` for a table that cannot give them.
    RodedChances GetChances(int grade, const RodedProbabilityModifiers& modifiers = {}) const;

    /// The value of a sword that has nothing but its grade.
    double ValueAt(int grade, float multiplierBonus = 0) const;
    int GradeAfter(int grade, RodedOutcome outcome) const;

    /// A bonus percentage held to 0..100,000; what is not finite counts as 0.
    static float SafeBonus(float bonus);

    static std::string Label(RodedOutcome outcome);

    /// An amount of gold without its unit: "12,500", "1.5B".
    static std::string Money(double value);
};

/// The grades that an outcome adds before any relic has its say.
constexpr int GradeStep(RodedOutcome outcome) {
    switch (outcome) {
        case RodedOutcome::Damage:
            return -1;
        case RodedOutcome::Success:
            return 1;
        case RodedOutcome::GreatSuccess:
            return 2;
        default:
            return 0;
    }
}

}  // namespace Quorvane

#pragma once

#include <string>

#include "engine/core/data/fields.h"
#include "quorvane.h"

namespace Quorvane {

struct SwordState;

/// The figures of one run, for its result screen.
struct RodedRunRecord {
    /// Play time, which the room advances.
    float seconds = 0;
    double goldEarned = 0;
    int swordCreditsEarned = 0;

    // The best sword so far: its grade (-1 before the first), its weapon form and that form's built-in name.
    int highestGrade = -1;
    int bestAppearance = 1;
    std::string bestName;
    ENGINE_FIELDS(RodedRunRecord, seconds, goldEarned, swordCreditsEarned, highestGrade, bestAppearance, bestName)

    /// Notes a whole sword that beats the best so far.
    void Observe(const SwordState& sword);

    /// "59:07", or "01:02:05" from an hour on.
    std::string Duration() const;

    /// The best sword's name and grade, or a dash.
    std::string BestSword() const;
};

/// The document "contracts": what the player's won contracts add up to.
struct RodedContractHistory {
    int clears = 0;
    int bestRound = 0;
    double bestValue = 0;
    ENGINE_FIELDS(RodedContractHistory, clears, bestRound, bestValue)
};

}  // namespace Quorvane

#pragma once

#include <cmath>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math/maths.h"
#include "model/rules/economy_data.h"

namespace Quorvane {

struct RodedEnhancementBalance;

/// The rules of a blow, for the main thread only. This header has their data and their arithmetic; "deck.h" adds the
/// chances, "strike.h" what an outcome does, "sword_value.h" what a sword is worth, and "fever.h" the fever.
namespace RodedEconomy {

/// Read on first use. Throws `std::runtime_error`, saying why, when the record is missing or unsound.
const RodedEconomyData& Data();

/// Makes the next use read the record again. Every item handed out so far is gone.
void Reload();

/// Plays by this record until the next `Reload`. Throws like `Data`.
void Adopt(RodedEconomyData record);

/// Null for an id that the catalogue lacks.
const RodedItemDefinition* Item(std::string_view id);

using ItemPool = std::vector<const RodedItemDefinition*>;

/// The catalogue's items that pass `test`, in the catalogue's order.
template <class Test>
ItemPool ItemsWhere(Test test) {
    ItemPool pool;
    for (const RodedItemDefinition& item : Data().items) {
        if (test(item)) {
            pool.push_back(&item);
        }
    }
    return pool;
}

/// Whether the achievement that unlocks a relic is earned. It says no until the achievements put their own test here.
extern std::function<bool(std::string_view unlock)> PermanentUnlock;

/// Retired relics, which old runs may still hold. They are never offered and do nothing.
bool Deferred(std::string_view id);

/// How likely a relic is to be offered on a day, against 1 for most.
double OfferWeight(std::string_view id, int day);

int GradeCap(const RodedEnhancementBalance& balance);

/// The quota of a day by a table, which must not be empty, and by `growth` for each day beyond it. It stays finite.
double QuotaOnDay(std::span<const double> quotas, double growth, int day);

/// Makes gold whole, with halves away from zero.
inline double Round(double value) {
    return std::round(value);
}

/// Holds an amount of gold to one that can be saved and shown.
inline double Capped(double gold) {
    return std::min(gold, 1e100);
}

/// Adds to a counter that stops at the largest integer. Negative arguments count as 0.
inline int Increment(int value, int amount = 1) {
    return TruncateToInt(static_cast<double>(std::max(0, value)) + std::max(0, amount));
}

}  // namespace RodedEconomy

}  // namespace Quorvane

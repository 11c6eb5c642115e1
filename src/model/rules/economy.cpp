/*
 * Holds the one economy record that the rules read, and answers simple questions from it. The
 * record is loaded by the first call to `Data` and checked in `Adopt`, the only way in, so
 * whatever `Data` returns has passed `Fault`. The state is a plain global without a lock.
 */
#include "model/rules/economy.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/data/record.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/id_list.h"

namespace Quorvane::RodedEconomy {
namespace {

constexpr std::string_view kDataFile = "Zerur/Economy.json";

// The first week leans towards relics that keep swords alive, and later days away from small flat gains.
constexpr int kFirstSafetyDay = 2;
constexpr int kLastSafetyDay = 6;
constexpr double kSafetyWeight = 1.75;
constexpr int kFirstOutgrownDay = 8;
constexpr double kOutgrownWeight = 0.45;

// Empty until first use and after `Reload`. If loading throws it stays empty, so the next call to
// `Data` tries again.
std::optional<RodedEconomyData> data;

[[noreturn]] void Refuse(std::string_view reason) {
    throw std::runtime_error(fmt::format("The economy record \"{}\" cannot be used: {}.", kDataFile, reason));
}

RodedEconomyData ReadData() {
    const std::optional<std::string> text = Resources::ReadFile(kDataFile);
    if (!text) {
        Refuse("it is missing");
    }
    try {
        return FromJson<RodedEconomyData>(*text, RecordReader::Source::Authored);
    } catch (const JsonError& error) {
        Refuse(error.what());
    }
}

}  // namespace

std::function<bool(std::string_view)> PermanentUnlock = [](std::string_view) { return false; };

const RodedEconomyData& Data() {
    if (!data) {
        Adopt(ReadData());
    }
    return *data;
}

void Reload() {
    data.reset();
}

void Adopt(RodedEconomyData record) {
    // Checked before the old record is replaced, so a refused one leaves the present record in
    // force.
    if (const std::optional<std::string> fault = record.Fault()) {
        Refuse(*fault);
    }
    data = std::move(record);
}

const RodedItemDefinition* Item(std::string_view id) {
    const std::vector<RodedItemDefinition>& items = Data().items;
    const auto found = std::ranges::find(items, id, &RodedItemDefinition::id);
    // Points into the current record, so `Reload` or a later `Adopt` leaves it dangling. Look the
    // item up again instead of keeping it.
    return found == items.end() ? nullptr : &*found;
}

bool Deferred(std::string_view id) {
    return IsOneOf(id, {"ledger", "safe", "patchbag", "burial"});
}

double OfferWeight(std::string_view id, int day) {
    if (day >= kFirstSafetyDay && day <= kLastSafetyDay &&
        IsOneOf(id, {"seal", "rivet", "shard", "holy", "repair", "insurance"})) {
        return kSafetyWeight;
    }
    if (day >= kFirstOutgrownDay && IsOneOf(id, {"wax", "coal", "coin", "mold", "apron", "token", "firstseal"})) {
        return kOutgrownWeight;
    }
    return 1;
}

int GradeCap(const RodedEnhancementBalance& balance) {
    return std::min(balance.maxGrade, Data().config.maxRodedGrade);
}

double QuotaOnDay(std::span<const double> quotas, double growth, int day) {
    const int length = static_cast<int>(quotas.size());
    if (day <= length) {
        // Day 0 and negative days get the first quota.
        return quotas[static_cast<std::size_t>(std::max(day, 1) - 1)];
    }
    // With a last quota of 1000 and a growth of 1.2, two days past the table give 1000 * 1.44 =
    // 1440. The cap comes before rounding, so even an infinite product ends up finite.
    return Round(Capped(quotas.back() * std::pow(growth, day - length)));
}

}  // namespace Quorvane::RodedEconomy

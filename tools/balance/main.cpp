/*
 * Plays many seeded contracts with each policy and prints its win rate and the days on which it
 * lost. Measure checks the relic table, loads the balance and sets the unlock hook before the
 * first contract, because the contracts depend on all three. Errors thrown on the way end up in
 * the handler of main, which logs them and returns 1.
 */
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "balance/policies.h"
#include "balance/relic_worth.h"
#include "balance/smithy.h"
#include "engine/core/data/record.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "model/rules/economy.h"
#include "support/folders.h"

namespace Tools {
namespace {

struct Policy {
    std::string_view name;
    void (*playDay)(Smithy&);
};

constexpr std::array<Policy, 3> kPolicies{
    {{"careful", PlayCarefully}, {"casual", PlayCasually}, {"reckless", PlayRecklessly}}};

/// The day on which the contract was lost, or nothing when it was won.
std::optional<int> PlayContract(const Policy& policy, const RodedEnhancementBalance& balance, int seed) {
    Smithy smithy(balance, static_cast<std::uint64_t>(seed));
    while (!smithy.Run().finished) {
        policy.playDay(smithy);
        smithy.RingBell();
    }
    return smithy.Run().won ? std::nullopt : std::optional(smithy.Run().round);
}

void Report(const Policy& policy, const RodedEnhancementBalance& balance, int seeds) {
    int wins = 0;
    std::map<int, int> lossesByDay;
    // Every policy plays the same seeds, from 1 up, so their results can be compared and repeated.
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::optional<int> lostOn = PlayContract(policy, balance, seed);
        // Both branches are int lvalues, so the increment lands in the map entry or in `wins`
        // itself. A day's entry starts at 0 when it is first touched.
        ++(lostOn ? lossesByDay[*lostOn] : wins);
    }
    // For example, 840 wins in 2000 contracts print as 0.4200.
    fmt::print("{}_win_rate {:.4f}\n", policy.name, static_cast<double>(wins) / seeds);
    fmt::print("{}_losses_by_day", policy.name);
    // Days come in ascending order, and a day without losses is left out.
    for (const auto& [day, losses] : lossesByDay) {
        fmt::print(" {}:{}", day, losses);
    }
    fmt::print("\n");
}

void RequireEveryWorth() {
    const std::vector<std::string_view> missing = RelicsWithoutWorth();
    if (!missing.empty()) {
        throw std::runtime_error(fmt::format("Give these relics their worth in tools/balance/relic_worth.cpp: {}",
                                             fmt::join(missing, ", ")));
    }
}

void Measure(int seeds, bool unlocked) {
    RequireEveryWorth();
    // Must be set before the load below, which looks for the asset there.
    Profile::Current().assetFolder = Testing::ShippedAssetFolder();
    const auto balance = Resources::Load<RodedEnhancementBalance>(RodedEnhancementBalance::ResourcePath);
    if (!balance) {
        throw std::runtime_error("The balance asset cannot be read.");
    }
    RodedEconomy::PermanentUnlock = [unlocked](std::string_view) { return unlocked; };
    for (const Policy& policy : kPolicies) {
        Report(policy, *balance, seeds);
    }
}

}  // namespace
}  // namespace Tools

int main(int argc, char** argv) try {
    int seeds = 2000;
    bool unlocked = false;
    CLI::App app("Plays whole contracts on the game's rules, and prints how each way of playing fares.");
    // Zero is refused here, which keeps the division in Report valid.
    app.add_option("--seeds", seeds, "Contracts for each policy")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--unlocked", unlocked, "Play with every achievement earned, instead of none");
    // Returns from main by itself on a bad argument or after printing the help.
    CLI11_PARSE(app, argc, argv);

    Tools::Measure(seeds, unlocked);
    return 0;
} catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
    return 1;
}

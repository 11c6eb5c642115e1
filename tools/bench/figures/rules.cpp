/*
 * Measures how many blows a second the rules can work out, with no scene loaded. Strike carries
 * one blow through fever, chances, protection and outcome; the figure repeats it 20,000 times a
 * round and turns the median time of 15 rounds into a rate. Sword and campaign live outside the
 * timed function, so their state carries over from one round to the next.
 */
#include "bench/figure.h"
#include "engine/core/data/record.h"
#include "engine/core/random.h"
#include "model/rules/deck.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/fever.h"
#include "model/rules/protection.h"
#include "model/rules/strike.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kStrikesPerRun = 20000;
constexpr float kBlowSeconds = 0.64f;

// A full shelf of relics that act often, so that the receipts are long and their texts are built.
constexpr std::array kShelf{"coin", "knot", "gear", "goldgear", "rage", "echo", "mirror", "brace"};

/// All that the room asks of the rules for one blow.
RodedStrikeResult Strike(SwordState& sword, RodedCampaign& run, const RodedEnhancementBalance& balance, float now) {
    // Fever is finished and started before the flag is read, since both the chances and Apply are
    // given that flag.
    RodedEconomy::FinishFever(sword, run, balance, now);
    RodedEconomy::StartFever(sword, run, now);
    const bool fever = RodedReworkRules::Fever(sword.effects, now);
    const RodedChances chances = RodedEconomy::Chances(&sword, run, fever);
    RodedOutcome outcome = chances.Roll(Random::Shared().Integer(0, kTicketCount));
    outcome = RodedRewindProtection::ResolveAndConsume(sword, RodedNoviceProtection::Resolve(sword, run, outcome));

    // Taken before Apply works on the sword, so that the result holds the grade and value from
    // before the blow.
    const int grade = sword.grade;
    const double value = sword.value;
    RodedEconomy::Apply(sword, outcome, run, balance, SharedDraw, fever);
    return {sword, outcome, grade, value, chances};
}

const Figure kStrikes("strikes_per_second", [](Stage& stage) {
    stage.Start();
    const auto balance = Resources::Load<RodedEnhancementBalance>(RodedEnhancementBalance::ResourcePath);
    RodedCampaign run;
    run.round = 2;
    std::ranges::transform(kShelf, run.relics.begin(), [](const char* id) { return RodedRelic{id, 1}; });

    SwordState sword;
    const double milliseconds = MedianMilliseconds(15, [&] {
        for (int i = 0; i < kStrikesPerRun; ++i) {
            // The clock follows the sword's own strike count: at 10 strikes it stands at 6.4
            // seconds.
            if (Strike(sword, run, *balance, kBlowSeconds * static_cast<float>(sword.strikes)).destroyed) {
                sword.Renew(1, balance.get());
            }
        }
    });
    return kStrikesPerRun * 1000 / milliseconds;
});

}  // namespace
}  // namespace Tools

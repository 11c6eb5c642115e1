/*
 * Works out the odds of a blow in three steps. `RunDeck` and `SwordDeck` add up weights from
 * relics, the run and the sword; `BreakShare` sets the part of them that breaks, by grade and
 * risk; `DealTickets` turns the result into whole tickets. `DeckChances` runs these in order, with
 * `ApplyDeckOverride` just before the deal. `FillTicketDeck` leaves out the break share but shares
 * the other weight steps, so a change to those shows in both. Nothing here alters the run or the
 * sword.
 */
#include "model/rules/deck.h"

#include <numeric>

#include "model/rules/economy.h"
#include "model/rules/owned_relics.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"

// A relic's numbers stand beside its id, which names them. The catalogue's descriptions quote them: change both.

namespace Quorvane::RodedEconomy {
namespace {

// The same order as `RodedOutcome`, which `RunDeck` relies on when it casts a column to an
// outcome, and `DealTickets` when it hands over its counts.
enum Column : std::size_t { kDestruction, kDamage, kHold, kSuccess, kGreat };

struct DeckRelic {
    RelicId relic;
    DeckWeights change;
};

// clang-format off
//                                  break damage hold success great
constexpr DeckWeights kBareDeck      {  9,    2,    5,   12,    2};
// Each row is added to the bare deck, so a negative number takes weight away. Rows add up before
// any floor is applied, which makes their order irrelevant.
constexpr auto kDeckRelics = std::to_array<DeckRelic>({
    {"sicklehammer",                 { -4,    3,    0,   -7,    3}},
    {"butterfingers",                {  3,    0,    0,    0,    5}},
    {"rivet",                        { -2,    0,    0,    0,    0}},
    {"thorn",                        {  0,    2,   -2,    0,    0}},
    {"deeppearl",                    {  0,    3,    0,    0,    0}},
    {"mallet",                       {  0,   -1,    0,    1,    0}},
    {"patience",                     {  0,    0,    3,    0,    0}},
    {"hold",                         {  0,    0,    2,    0,    0}},
    {"eternalseed",                  {  0,    0,    6,    0,    0}},
    {"file",                         {  0,    0,   -2,    2,    0}},
    {"nail",                         {  0,    0,    0,    4,    0}},
    {"royalnail",                    {  0,    0,    0,    6,    0}},
    {"spark",                        {  0,    0,    0,    0,    1}},
    {"pin",                          {  0,    0,    0,    0,    2}},
    {"oracledie",                    {  0,    0,    0,    0,    4}},
});
// The floor of each weight once the relics are counted. Relics alone can thus never take the break
// weight below 1 or another weight below 0.
constexpr DeckWeights kLeastWeights  {  1,    0,    0,    0,    0};
// clang-format on

// Keeps the break weight finite should the break share ever round to 1.
constexpr double kLeastSurvival = 1e-12;

/// The weight of all that does not break the sword.
constexpr double Surviving(const DeckWeights& weights) {
    return weights[kDamage] + weights[kHold] + weights[kSuccess] + weights[kGreat];
}

void MoveWeight(double& from, double& to, double most) {
    // Moves no more than there is, so `from` cannot turn negative and the total stays the same:
    // asked for 2 from a weight of 1.5, it moves 1.5.
    const double moved = std::min(most, from);
    from -= moved;
    to += moved;
}

DeckWeights RunDeck(const RodedCampaign& run, const OwnedRelics& owned) {
    DeckWeights weights = kBareDeck;
    for (const DeckRelic& row : kDeckRelics) {
        if (owned.Has(row.relic)) {
            std::ranges::transform(weights, row.change, weights.begin(), std::plus());
        }
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The floor comes before the run's tickets, so those count in full and are not used up in
        // filling a deficit left by relics.
        weights[i] = std::max(weights[i], kLeastWeights[i]) + RunTickets(run, static_cast<RodedOutcome>(i));
    }
    weights[kSuccess] += std::max(0, run.ossuarySuccessTickets);
    weights[kGreat] += owned.Bonus("grudge", std::max(0, run.grudgeTickets));
    weights[kGreat] += std::max(0, run.mourningGreatTickets);
    return weights;
}

void AddSwordWeights(const RodedSwordEffects& effects, const OwnedRelics& owned, DeckWeights& weights) {
    weights[kSuccess] += Clamp(effects.inheritedSuccess, 0, RodedSwordEffects::kMostInheritedSuccess);
    weights[kGreat] += owned.Bonus("royalseal", Clamp(effects.damageGreatTickets, 0, 8));
    weights[kGreat] += owned.Bonus("kingcup", std::max(0, effects.kingTickets));
    weights[kSuccess] += owned.Bonus("gear", std::max(0, effects.bronzeTickets));
    if (effects.oilHits > 0) {
        MoveWeight(weights[kDamage], weights[kSuccess], 2);
    }
    if (effects.diceReady) {
        weights[kGreat] += owned.Bonus("dice", 3);
    }
    if (effects.chalkArmed) {
        // Doubles all the great weight gathered so far, so its place after the other great bonuses
        // matters: a weight of 2 with a dice bonus of 3 becomes 10, where doubling first would
        // give 7.
        weights[kGreat] *= 2;
    }
    if (effects.hasPreviousOutcome && effects.previousOutcome == RodedOutcome::Hold) {
        weights[kSuccess] += owned.Bonus("thirdeye", 4);
    }
}

DeckWeights SwordDeck(int grade, const RodedCampaign& run, const OwnedRelics& owned, const RodedSwordEffects* effects,
                      bool fever) {
    DeckWeights weights = RunDeck(run, owned);
    if (fever) {
        weights[kGreat] += owned.Bonus("perfectcore", 6);
    }
    // Comes before the sword's own weights, so it draws only on the success weight of the run's
    // deck, and the 2 it moves are doubled too if chalk is armed.
    if (owned.Has("obsidian") && grade >= 8) {
        MoveWeight(weights[kSuccess], weights[kGreat], 2);
    }
    if (effects) {
        AddSwordWeights(*effects, owned, weights);
    }
    return weights;
}

/// The share of the tickets that break the sword.
double BreakShare(const DeckWeights& weights, int grade, double risk, const OwnedRelics& owned,
                  const RodedSwordEffects* effects) {
    if (effects && effects->starReady) {
        risk *= owned.Factor("star", 0.6);
    }
    if (effects && effects->threadReady) {
        risk *= owned.Factor("thread", 0.8);
    }
    const double breaking = weights[kDestruction] * Danger(grade);
    // For the bare deck at a curve chance of 0.3, `Danger` is 1, so the share is 9 / (9 + 21) =
    // 0.3 before risk and relics. The clamp means that risk can lower this share but never raise
    // it.
    const double share = breaking / (breaking + Surviving(weights)) * Clamp(risk, 0, 1) * owned.Factor("seal", 0.9);
    return grade >= 6 ? share * owned.Factor("tongs", 0.75) : share;
}

/// The tickets that flooring leaves over go to the largest fractions, one each.
RodedChances DealTickets(const DeckWeights& weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::array<int, kOutcomeCount> counts{};
    DeckWeights fractions{};
    int left = kTicketCount;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double exact = weights[i] / total * kTicketCount;
        // The bare weights 9, 2, 5, 12 and 2 total 30 and floor to 300, 66, 166, 400 and 66. That
        // is 998, so two of the three outcomes with a fraction of about 0.67 get one ticket more.
        counts[i] = FloorToInt(exact);
        fractions[i] = exact - counts[i];
        left -= counts[i];
    }
    // Flooring loses less than one ticket per outcome, so five rounds are enough. An outcome that
    // has had its ticket is marked -1, below every real fraction, and is not picked twice.
    for (left = std::min(left, kOutcomeCount); left > 0; --left) {
        const auto largest = std::ranges::max_element(fractions);
        ++counts[static_cast<std::size_t>(largest - fractions.begin())];
        *largest = -1;
    }
    return RodedChances::FromCounts(counts);
}

RodedChances DeckChances(int grade, const RodedCampaign& run, const OwnedRelics& owned, double risk, bool fever,
                         const RodedSwordEffects* effects) {
    DeckWeights weights = SwordDeck(grade, run, owned, effects, fever);
    const double share = BreakShare(weights, grade, risk, owned, effects);
    // Solves weight / (weight + surviving) = share for the weight. With 21 surviving and a share
    // of 0.3 it is 21 * 0.3 / 0.7 = 9, and 9 of 30 is 0.3 again.
    weights[kDestruction] = share > 0 ? Surviving(weights) * share / std::max(kLeastSurvival, 1 - share) : 0;
    // Must follow the break share: fever's 0 would otherwise be overwritten, and powder has to
    // pool the break weight that the curve has already set.
    ApplyDeckOverride(effects, fever, weights);
    return DealTickets(weights);
}

}  // namespace

RodedChances Chances(const SwordState* sword, const RodedCampaign& run, bool fever) {
    if (!sword) {
        return Chances(0, run, 1, fever);
    }
    const OwnedRelics owned(run);
    const RodedSwordEffects& effects = sword->effects;
    // A full charge is turned into fever here, since the overload below takes `fever` as it is
    // given. A caller of that one must also supply the risk itself.
    return DeckChances(sword->grade, run, owned, SwordRisk(effects, owned), fever || effects.FullyCharged(), &effects);
}

RodedChances Chances(int grade, const RodedCampaign& run, double risk, bool fever, const RodedSwordEffects* effects) {
    return DeckChances(grade, run, OwnedRelics(run), risk, fever, effects);
}

DeckWeights Deck(const RodedCampaign& run) {
    return RunDeck(run, OwnedRelics(run));
}

void FillDeck(const RodedCampaign& run, DeckWeights& weights) {
    weights = Deck(run);
}

void FillSwordDeck(int grade, const RodedCampaign& run, const RodedSwordEffects* effects, bool fever,
                   DeckWeights& weights) {
    weights = SwordDeck(grade, run, OwnedRelics(run), effects, fever);
}

void ApplyDeckOverride(const RodedSwordEffects* effects, bool fever, DeckWeights& weights) {
    // The first case that applies wins, so fever leaves an armed candle or powder without effect
    // on the weights.
    if (fever) {
        weights[kDestruction] = 0;
    } else if (effects && effects->candleArmed) {
        // All the weight is on hold, so every ticket gives hold.
        weights = {0, 0, 1, 0, 0};
    } else if (effects && effects->powderArmed) {
        // Damage and hold count as breaks, and success as great success. Weights of 9, 2, 5, 12
        // and 2 become 16 against 14, or 533 tickets to 467.
        weights = {weights[kDestruction] + weights[kDamage] + weights[kHold], 0, 0, 0,
                   weights[kGreat] + weights[kSuccess]};
    }
}

void FillTicketDeck(const SwordState* sword, const RodedCampaign& run, bool fever, DeckWeights& weights) {
    if (!sword) {
        FillDeck(run, weights);
        return;
    }
    // Settled before both calls, so that the fever bonus in the deck and the override agree.
    fever = fever || sword->effects.FullyCharged();
    FillSwordDeck(sword->grade, run, &sword->effects, fever, weights);
    ApplyDeckOverride(&sword->effects, fever, weights);
}

int RunTickets(const RodedCampaign& run, RodedOutcome outcome) {
    // A list of any other length counts as no tickets at all, which also keeps `at` within bounds.
    const bool complete = std::ssize(run.ossuaryTickets) == kOutcomeCount;
    return complete ? std::max(0, run.ossuaryTickets.at(static_cast<std::size_t>(outcome))) : 0;
}

double Danger(int grade) {
    const std::vector<double>& curve = Data().config.breakCurve;
    // Grades below 0 use the first entry and grades past the end the last. The curve cannot be
    // empty here, as `Adopt` refuses such a record.
    const double chance = curve[std::min(static_cast<std::size_t>(std::max(0, grade)), curve.size() - 1)];
    // The odds of the curve's chance over the odds of the bare deck, 9 to 21. A chance of 0.3
    // gives 1 and a chance of 0.5 about 2.33. A chance of 1 would divide by zero, so `Fault` rules
    // it out.
    return chance / (1 - chance) * Surviving(kBareDeck) / kBareDeck[kDestruction];
}

double SwordRisk(const RodedSwordEffects* effects, const RodedCampaign& run) {
    return effects ? SwordRisk(*effects, OwnedRelics(run)) : 1;
}

double SwordRisk(const RodedSwordEffects& effects, const OwnedRelics& owned) {
    // Each brace takes off 3 points and each scar 15. The floors would be met at 6 braces (0.82)
    // and 4 scars (0.4), unless the clamps stop the count sooner.
    return owned.Factor("brace", std::max(0.82, 1 - 0.03 * Clamp(effects.brace, 0, RodedSwordEffects::kMostBrace))) *
           owned.Factor("repair",
                        std::max(0.4, 1 - 0.15 * Clamp(effects.temperScars, 0, RodedSwordEffects::kMostScars)));
}

}  // namespace Quorvane::RodedEconomy

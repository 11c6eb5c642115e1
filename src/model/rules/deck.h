#pragma once

#include <array>

#include "model/rules/chances.h"

namespace Quorvane {

class OwnedRelics;
class RodedCampaign;
struct RodedSwordEffects;
struct SwordState;

/// The weight of each outcome, in the order of the tickets.
using DeckWeights = std::array<double, kOutcomeCount>;

/// The chances of a blow: relics build a deck of weights, and the break curve then sets the share that breaks.
namespace RodedEconomy {

/// The chances of the next blow. A full charge counts as fever, and no sword as a plain one of grade 0.
RodedChances Chances(const SwordState* sword, const RodedCampaign& run, bool fever);
RodedChances Chances(int grade, const RodedCampaign& run, double risk, bool fever,
                     const RodedSwordEffects* effects = nullptr);

/// The deck that every sword of the run shares: 9, 2, 5, 12 and 2 without relics.
DeckWeights Deck(const RodedCampaign& run);
void FillDeck(const RodedCampaign& run, DeckWeights& weights);

/// The run's deck with what this grade and this sword add to it.
void FillSwordDeck(int grade, const RodedCampaign& run, const RodedSwordEffects* effects, bool fever,
                   DeckWeights& weights);

/// Fever, candle and powder, which overrule the deck.
void ApplyDeckOverride(const RodedSwordEffects* effects, bool fever, DeckWeights& weights);

/// What the ticket paper shows: the deck of the next blow before the break curve has its say.
void FillTicketDeck(const SwordState* sword, const RodedCampaign& run, bool fever, DeckWeights& weights);

/// The weight that "ossuary" has added to an outcome in this run.
int RunTickets(const RodedCampaign& run, RodedOutcome outcome);

/// The factor on the break weight that gives the bare deck the break curve's share at this grade.
double Danger(int grade);

/// The factor on the break chance that a sword has earned through "brace" and "repair".
double SwordRisk(const RodedSwordEffects* effects, const RodedCampaign& run);
double SwordRisk(const RodedSwordEffects& effects, const OwnedRelics& owned);

}  // namespace RodedEconomy

}  // namespace Quorvane

#pragma once

#include <string>
#include <vector>

#include "engine/core/data/fields.h"
#include "model/rules/chances.h"

namespace Quorvane {

/// One line of a blow's receipt: a relic's effect, or the outcome itself when `item` is empty.
struct RodedProc {
    std::string item;
    std::string text;

    /// A second relic that shares the credit, if any.
    std::string secondaryItem;

    /// The value of the sword on either side of the effect.
    double before = 0;
    double after = 0;
};

/// What the rules remember about one sword. Quoted words are relic ids.
struct RodedSwordEffects {
    static constexpr int kFullCharge = 10;
    static constexpr int kMostBrace = 6;
    static constexpr int kMostScars = 4;
    static constexpr int kMostInheritedSuccess = 4;

    // A sword is worth (basis at its grade + flat) x multiplier x greatMultiplier x valueScale.
    double baseBonus = 0;   ///< Base value from "hearth" and "coal".
    double seedBase = 0;    ///< Base value from "eternalseed".
    double growthBase = 0;  ///< Base value from "goldgear" and "incense".
    double flat = 0;
    double multiplier = 1;
    double greatMultiplier = 1;
    double valueScale = 1;  ///< The product of the relics that scale every sword.
    double peak = 320;      ///< The most it has been worth.
    double risk = 1;        ///< Its break-risk factor at the last refresh, for displays.

    // Its history. The "normal" counts leave out blows struck in fever.
    bool primed = false;  ///< It has been given what broken swords left to it.
    bool hasPreviousOutcome = false;
    RodedOutcome previousOutcome = RodedOutcome::Destruction;
    int successStreak = 0;
    int holdStreak = 0;
    int successes = 0;
    int holdsTotal = 0;
    int damageCount = 0;
    int lostLevels = 0;
    int normalHits = 0;
    int normalSuccesses = 0;
    int normalDamageCount = 0;
    int milestones = 0;  ///< Bit i is set once it has reached grade 4 (i + 1).

    // Fever. The times are game time, and `feverUntil` is 0 outside a fever.
    int charge = 0;
    float feverStarted = 0;
    float feverUntil = 0;
    float feverDuration = 4;
    int feverStartGrade = 0;
    int feverActivations = 0;
    int feverEndBonus = 0;  ///< Grades that "headless" gave as the last fever ended. The room reads and clears it.

    // Consumables that wait for the next blow.
    bool wardArmed = false;
    bool chalkArmed = false;
    bool powderArmed = false;

    // Relics that change the chances.
    int brace = 0;
    int temperScars = 0;       ///< Scars of "repair".
    int kingTickets = 0;       ///< Great-success weight from "kingcup".
    int bronzeTickets = 0;     ///< Success weight from "gear".
    int inheritedSuccess = 0;  ///< Success weight from "tooth".
    bool starReady = false;
    bool diceReady = false;
    bool threadReady = false;

    // Relics that store grades for a later blow.
    int heldGreatLevels = 0;  ///< From "rage".
    int royalLevels = 0;      ///< From "royalseal".
    int chimeLevels = 0;
    int axleSuccesses = 0;

    // Relics that guard it.
    int phoenix = 0;
    int cornerstoneUses = 0;
    int pearlUses = 0;
    int spineLosses = 0;
    bool spineShield = false;

    // The room gives a twin and its source the same token, so that a rewind can find the twin.
    std::string cloneParentStrike;
    std::string lastCloneStrike;

    /// Inside an undo snapshot only: the run's side of it, as JSON.
    std::string sharedUndo;
    int relicRevision = 0;

    // Nothing raises these any more, but what an older save holds in them is still honoured or cleared.
    int oilHits = 0;
    bool candleArmed = false;
    bool dustArmed = false;
    int rageHolds = 0;
    int repairBank = 0;
    int retaliation = 0;
    int damageGreatTickets = 0;
    int bellowsHits = 0;
    int stillHolds = 0;
    int oathDamages = 0;
    int diversityMask = 0;
    int diversityCount = 0;
    int alternating = 0;
    float feverExtension = 0;
    bool feverGlassUsed = false;

    // These are only carried from save to save.
    int glove = 0;
    int knot = 0;
    int star = 0;
    int hold = 0;
    int goldReceipt = 0;
    int temper = 0;
    int coins = 0;
    int molds = 0;
    int elementUses = 0;
    int growthHolds = 0;
    int kingHolds = 0;
    bool repairReady = false;

    // Not saved: what the last blow did, and whether "twinseal" asks the room for a copy.
    ENGINE_UNSAVED(procs, std::vector<RodedProc>);
    ENGINE_UNSAVED(duplicateRequested, bool) = false;

    ENGINE_FIELDS(RodedSwordEffects, successStreak, holdStreak, successes, glove, knot, brace, star, hold, goldReceipt,
                  temper, phoenix, coins, molds, elementUses, growthHolds, feverActivations, rageHolds, bellowsHits,
                  cornerstoneUses, pearlUses, axleSuccesses, temperScars, damageGreatTickets, heldGreatLevels,
                  kingHolds, kingTickets, stillHolds, oathDamages, inheritedSuccess, relicRevision, royalLevels,
                  chimeLevels, bronzeTickets, growthBase, hasPreviousOutcome, threadReady, previousOutcome,
                  feverGlassUsed, seedBase, cloneParentStrike, lastCloneStrike, feverUntil, wardArmed, repairReady,
                  charge, normalHits, normalSuccesses, normalDamageCount, repairBank, lostLevels, damageCount,
                  spineLosses, retaliation, holdsTotal, diversityMask, diversityCount, alternating, milestones, oilHits,
                  feverStartGrade, feverEndBonus, feverStarted, feverExtension, feverDuration, starReady, diceReady,
                  spineShield, candleArmed, chalkArmed, powderArmed, dustArmed, primed, sharedUndo, baseBonus,
                  valueScale, multiplier, greatMultiplier, risk, peak, flat)

    /// The next blow will start a fever, so it cannot break the sword.
    bool FullyCharged() const { return charge >= kFullCharge; }

    /// Adds to the fever charge, up to a full one.
    void AddCharge(int amount) { charge = charge >= kFullCharge - amount ? kFullCharge : charge + amount; }
};

}  // namespace Quorvane

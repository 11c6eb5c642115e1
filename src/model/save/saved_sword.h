#pragma once

#include "engine/core/math/quaternion.h"
#include "model/rules/sword_state.h"

namespace Quorvane {

/// A sword in a run document or in an undo snapshot. Most fields are those of `SwordState`.
struct RodedSavedSword {
    int serial = 0;
    bool parkedSupply = false;
    int supplyLandingSlot = 0;
    int grade = 0;
    int strikes = 0;
    int resultStreak = 0;
    int visualParent = 0;
    int visualBranch = 0;
    int highestVisualGrade = 0;
    double value = 0;
    bool worldTree = false;
    bool seafood = false;
    bool funerary = false;
    bool heated = false;
    bool broken = false;
    bool adReforgeOffered = false;
    bool adReforgeUsed = false;
    bool noviceReachedFive = false;
    bool noviceRewindUsed = false;
    bool noviceRewindPending = false;
    bool rewindNextStrikeProtected = false;
    bool debugSpawned = false;
    RodedOutcome lastOutcome = RodedOutcome::Destruction;
    RodedElement element = RodedElement::Iron;
    SwordState::Place place = SwordState::Place::Floor;
    RodedSwordEffects effects;

    /// In seconds. Game time starts afresh in every session, so the fever's end cannot be saved as it is.
    float feverRemaining = 0;

    // The room fills these in: the rack slot that holds it and its place among the offered swords, or -1.
    int rack = -1;
    int tribute = -1;

    // The sword's scene object fills these in. A record without a rotation cannot be saved.
    bool active = false;
    Vector3 position;
    Quaternion rotation = Quaternion::Zero();
    Vector3 velocity;
    Vector3 angularVelocity;

    ENGINE_FIELDS(RodedSavedSword, serial, parkedSupply, supplyLandingSlot, grade, strikes, resultStreak, visualParent,
                  visualBranch, highestVisualGrade, rack, tribute, value, worldTree, seafood, funerary, heated, broken,
                  adReforgeOffered, adReforgeUsed, noviceReachedFive, noviceRewindUsed, noviceRewindPending,
                  rewindNextStrikeProtected, active, debugSpawned, lastOutcome, element, place, position, velocity,
                  angularVelocity, rotation, effects, feverRemaining)

    /// The rule state of a sword as it is now.
    static RodedSavedSword Capture(const SwordState& sword);

    /// Writes the rule state back, all but the place. A protection that `sword` has already spent stays spent.
    void Apply(SwordState& sword) const;
};

/// The undo snapshot of the last blow, with what the run and the room held before it.
struct RodedSavedMemory {
    /// Into the run document's `swords`.
    int swordIndex = 0;
    RodedSavedSword before;
    bool insured = false;
    int grudge = 0;
    double delivered = 0;
    int orders = 0;
    ENGINE_FIELDS(RodedSavedMemory, swordIndex, before, insured, grudge, delivered, orders)
};

}  // namespace Quorvane

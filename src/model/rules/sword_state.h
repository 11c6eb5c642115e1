#pragma once

#include "engine/core/data/fields.h"
#include "model/rules/element.h"
#include "model/rules/sword_effects.h"

namespace Quorvane {

struct RodedEnhancementBalance;

/// Which line of weapon forms a new sword will grow along.
struct SwordLineage {
    /// 0 to 2; a negative one is chosen by the sword's serial.
    int parent = -1;
    int branch = 0;
    bool worldTree = false;
    bool seafood = false;
    bool funerary = false;
};

/// A sword as the rules see it. The scene component `OrnakSword` is built on this.
struct SwordState {
    enum class Place { Floor, Held, Heating, Anvil, Rack, Tribute, Destroyed };

    /// Its number in the run, given by the room.
    int serial = 0;
    int grade = 0;
    double value = 320;
    int strikes = 0;
    RodedOutcome lastOutcome = RodedOutcome::Destruction;

    /// How many blows in a row have had `lastOutcome`.
    int resultStreak = 0;
    bool heated = false;
    bool broken = false;
    RodedElement element = RodedElement::Iron;
    RodedSwordEffects effects;

    Place place = Place::Floor;
    bool parkedSupply = false;
    int supplyLandingSlot = 0;

    /// The codex and the achievements ignore a sword made by the debug console.
    bool debugSpawned = false;

    // These choose its weapon form. A form once shown is kept when the grade falls.
    bool worldTree = false;
    bool seafood = false;
    bool funerary = false;
    int visualParent = -1;
    int visualBranch = -1;
    int highestVisualGrade = 0;

    // Its protections; see "protection.h".
    bool noviceReachedFive = false;
    bool noviceRewindUsed = false;
    bool noviceRewindPending = false;
    bool rewindNextStrikeProtected = false;

    // Nothing sets these any more, but saves and rewinds keep them.
    bool adReforgeOffered = false;
    bool adReforgeUsed = false;

    /// Not saved: the ad pass keeps it warm.
    ENGINE_UNSAVED(passHeating, bool) = false;

    // What a saved sword copies by name; see "saved_sword.h".
    ENGINE_FIELDS(SwordState, serial, grade, value, strikes, lastOutcome, resultStreak, heated, broken, element,
                  effects, place, parkedSupply, supplyLandingSlot, debugSpawned, worldTree, seafood, funerary,
                  visualParent, visualBranch, highestVisualGrade, noviceReachedFive, noviceRewindUsed,
                  noviceRewindPending, rewindNextStrikeProtected, adReforgeOffered, adReforgeUsed)

    /// Makes it a new sword where it lies. Without a balance asset it is worth 320.
    void Renew(int number, const RodedEnhancementBalance* balance, const SwordLineage& lineage = {});

    /// It is of one of the merchant's three lines, whose base value is doubled.
    bool IsSpecial() const { return worldTree || seafood || funerary; }

    /// Only a whole, plain sword that has never had a grade glows.
    bool CanShowRodedHeat() const { return !broken && grade == 0 && highestVisualGrade == 0 && !IsSpecial(); }

    /// The glow to show: 0.55 from the furnace, and gone after three blows unless the ad pass keeps it.
    float RodedHeat() const;

    /// The rule side of the ad pass: while it is held, every whole sword counts as heated.
    void SetPassHeating(bool enabled);
};

}  // namespace Quorvane

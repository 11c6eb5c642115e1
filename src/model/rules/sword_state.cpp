/*
 * Resets a sword for a new run number and works out its furnace glow. The glow is derived on
 * demand from `heated`, `passHeating` and `strikes`, so nothing has to cool it as blows fall.
 */
#include "model/rules/sword_state.h"

#include <cstdint>

#include "model/rules/enhancement_balance.h"

namespace Quorvane {
namespace {

constexpr int kParentCount = 3;
constexpr float kFurnaceHeat = 0.55f;
constexpr float kStrikesToCool = 3;

}  // namespace

void SwordState::Renew(int number, const RodedEnhancementBalance* balance, const SwordLineage& lineage) {
    SwordState fresh;
    fresh.serial = number;
    if (balance) {
        fresh.value = fresh.effects.peak = balance->ValueAt(0);
    }

    fresh.worldTree = lineage.worldTree;
    fresh.seafood = lineage.seafood;
    fresh.funerary = lineage.funerary;
    // The subtraction is done in 64 bits so that the lowest `int` cannot overflow. Serial 5 gives
    // 4 % 3 = 1.
    fresh.visualParent = lineage.parent >= 0 ? std::min(lineage.parent, kParentCount - 1)
                                             : static_cast<int>(std::abs(std::int64_t{number} - 1) % kParentCount);
    fresh.visualBranch = lineage.branch > 0 ? 1 : 0;

    fresh.place = place;
    fresh.parkedSupply = parkedSupply;
    fresh.supplyLandingSlot = supplyLandingSlot;
    fresh.debugSpawned = debugSpawned;
    fresh.lastOutcome = lastOutcome;
    *this = std::move(fresh);
}

float SwordState::RodedHeat() const {
    if (!heated || !CanShowRodedHeat()) {
        return 0;
    }
    // One blow leaves about 0.37, two about 0.18, three none.
    return passHeating ? kFurnaceHeat : kFurnaceHeat * Clamp01(1 - static_cast<float>(strikes) / kStrikesToCool);
}

void SwordState::SetPassHeating(bool enabled) {
    passHeating = enabled && !broken;
    // Ending the pass leaves `heated` set, so the glow then fades by `strikes`.
    heated = heated || passHeating;
}

}  // namespace Quorvane

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/random.h"
#include "model/rules/sword_state.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// Every sword of the workshop, oldest first. A broken one stays until the next day, so that it can be rewound.
class SwordStock {
public:
    explicit SwordStock(OrnakRodedRoom& room) : room(room) {}

    /// Picks the looks of new swords. It is not saved, so it never disturbs the run's own draws.
    Random appearanceRandom{Random::FreshSeed()};

    std::span<const Handle<OrnakSword>> All() const { return swords; }

    /// A fresh sword in the scene that is not yet one of the workshop's.
    OrnakSword& Make(std::string name, const Pose& pose, int serial, const SwordLineage& lineage) const;

    /// Takes a sword into the workshop, where the ad pass keeps it warm.
    void Add(OrnakSword& sword);

    /// Hides a sword at once and destroys it, whether it is one of the workshop's or not.
    void Discard(OrnakSword& sword);

    /// Discards every sword but these, which become the stock in this order.
    void KeepOnly(std::vector<Handle<OrnakSword>> kept);

    /// The lowest number from 1 up that no sword has.
    int NextSwordSerial() const;

    /// Gives a new sword a grade that it did not have to be struck for, no higher than the cap.
    void GrantGrade(OrnakSword& sword, int grade) const;

    void ApplyPassHeatToSword(OrnakSword& sword) const;

private:
    OrnakRodedRoom& room;
    std::vector<Handle<OrnakSword>> swords;
};

}  // namespace Quorvane

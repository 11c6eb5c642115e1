#pragma once

#include <span>
#include <vector>

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;

/// The swords laid before the window today, the rests they lie on, and what they add up to.
class TributeTable {
public:
    explicit TributeTable(OrnakRodedRoom& room) : room(room) {}

    double quota = 2500;
    double delivered = 0;

    /// The day's supply, less each sword that has been offered, broken or fed to the machine.
    int ordersLeft = 3;

    /// In the order of offering. The scrap of a broken sword counts, if it is still worth something.
    std::span<const Handle<OrnakSword>> Offered() const { return offered; }
    bool IsOffered(const OrnakSword& sword) const;

    /// Offers the held sword. Says whether that started.
    bool Deliver();

    /// Takes an offered sword out of the tribute again; any other is ignored.
    void TakeBack(OrnakSword& sword);

    /// A sword has left the day's orders, and adds this much to the tribute.
    void CountSword(double value);

    /// Lays what is left of a broken sword on a rest, or hides it when it is worth nothing.
    void LayScrap(OrnakSword& sword);

    /// For a rewind: the sword was never offered, and the totals are as they were.
    void Unwind(OrnakSword& sword, double deliveredBefore, int ordersBefore);

    /// For a restore: the sword is the next one offered, and its rest goes to where it lies.
    void RestoreOffered(OrnakSword& sword);

    /// Empties the table and takes up today's quota and orders.
    void BeginDay();

private:
    Routine TributeMotion(Handle<OrnakSword> sword);
    Transform& TributeRest(std::size_t index);
    Transform& FreeTributeRest();
    void FitTributeRest(const OrnakSword& sword, Transform& rest) const;
    void Lay(OrnakSword& sword, Transform& rest);

    OrnakRodedRoom& room;
    std::vector<Handle<OrnakSword>> offered;
    std::vector<Handle<Transform>> extraTributeRests;
};

}  // namespace Quorvane

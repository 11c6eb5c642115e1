#pragma once

#include "engine/core/math/vector.h"
#include "engine/scene/routine.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakItemSlot;
class OrnakRodedRoom;
struct RodedItemDefinition;
class RodedMerchantItem;

/// Buying, from the vending machine and from the merchant, and giving up relics. The actions say whether they worked;
/// a refusal of the rules is shown, and one of the room's own is silent.
class Shop {
public:
    explicit Shop(OrnakRodedRoom& room) : room(room) {}

    /// Nothing can be bought or rerolled until the day's offers have been presented.
    bool Presented() const { return presented; }
    void PresentShop();
    void Close();

    /// Presents them in a moment, if the day has a shop.
    Routine RevealShop();

    /// For a restore: the offers are simply there.
    void ShowAtOnce();

    /// The relic on show in a slot of the shop or of the desk, if any.
    const RodedItemDefinition* RelicIn(const OrnakItemSlot& slot) const;

    /// `rewarded` takes it for an ad, and works only while that ad's reward is being granted.
    bool Buy(int index, bool rewarded = false);
    bool RerollShop(Vector3 button);
    bool RemoveShelfRelic(int index);

    /// A sword goes straight into the player's hand.
    bool BuyMerchant(const RodedMerchantItem& goods);

    void PresentStarterRelics();
    void EndStarterRelicPresentation();

private:
    void PopIn(float secondsApart) const;

    OrnakRodedRoom& room;
    bool presented = false;
};

}  // namespace Quorvane

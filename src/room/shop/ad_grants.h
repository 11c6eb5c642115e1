#pragma once

#include "model/run/identity.h"
#include "quorvane.h"

namespace Quorvane {

class OrnakRodedRoom;

/// What a rewarded ad can be asked for in ordinary play: the pass, and a relic that the player cannot afford.
class AdGrants {
public:
    explicit AdGrants(OrnakRodedRoom& room) : room(room) {}

    bool CanOpenAdPass() const;
    bool OpenAdPass();
    bool ClaimDirectAdPass();

    bool RelicOfferVisible() const;
    bool RelicOfferAvailable() const;
    bool ClaimDirectAdReward();

    /// For a moment after one grant, another is refused.
    void StartRepeatGuard();

private:
    void GrantAdRelic(int index, Identity offer);

    OrnakRodedRoom& room;
    float nextDirectAdReward = 0;
};

}  // namespace Quorvane

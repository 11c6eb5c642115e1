#pragma once

#include <string>
#include <string_view>

#include "quorvane.h"

namespace Quorvane {

/// What the touch HUD shows and what a finger may do, as the room stood at the end of the last frame. All of it may be
/// asked in every frame: the texts are cached, and each is good until it is asked for again.
class TouchViewModel {
public:
    virtual ~TouchViewModel() = default;

    virtual bool MobileCanMove() const = 0;
    virtual bool MobileCanLook() const = 0;

    virtual bool MobilePrimaryVisible() const = 0;
    virtual bool MobilePrimaryAvailable() const = 0;
    virtual std::string_view MobilePrimaryLabel() const = 0;

    virtual bool MobileShowCancel() const = 0;
    virtual std::string_view MobileCancelLabel() const = 0;

    virtual bool MobileHasConsumables() const = 0;
    virtual std::string_view MobileConsumableLabel() = 0;

    /// The offer to take the targeted relic for an ad.
    virtual bool MobileAdRewardVisible() const = 0;
    virtual bool MobileAdRewardAvailable() const = 0;
    virtual std::string_view MobileAdRewardLabel() const = 0;

    virtual std::string_view MobileStatus() = 0;
    virtual std::string_view MobileHint() = 0;

    virtual bool CanDropHeldSword() const = 0;
    virtual bool CanRewind() const = 0;
    virtual bool RewindGiftVisible() const = 0;
    virtual bool CanOpenRewindGift() const = 0;
};

/// Texts that only touch play has come in two languages.
std::string_view MobileText(std::string_view chinese, std::string_view english);

}  // namespace Quorvane

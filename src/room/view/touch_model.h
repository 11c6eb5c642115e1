/*
 * Declares the room's side of the touch HUD. The const methods work out their answers from the
 * room on each call, while those that assemble text are not const, because they write to the
 * caches below.
 */
#pragma once

#include "widgets/text/cached_text.h"
#include "workshop/touch_view_model.h"

namespace Quorvane {

class OrnakRodedRoom;
class OrnakSword;
struct RodedItemDefinition;
struct RodedMerchantOffer;

/// Answers the touch HUD from the state of the room.
class TouchModel final : public TouchViewModel {
public:
    explicit TouchModel(OrnakRodedRoom& room) : room(room) {}

    bool MobileCanMove() const override;
    bool MobileCanLook() const override;
    bool MobilePrimaryVisible() const override;
    bool MobilePrimaryAvailable() const override;
    std::string_view MobilePrimaryLabel() const override;
    bool MobileShowCancel() const override;
    std::string_view MobileCancelLabel() const override;
    bool MobileHasConsumables() const override;
    std::string_view MobileConsumableLabel() override;
    bool MobileAdRewardVisible() const override;
    bool MobileAdRewardAvailable() const override;
    std::string_view MobileAdRewardLabel() const override;
    std::string_view MobileStatus() override;
    std::string_view MobileHint() override;
    bool CanDropHeldSword() const override;
    bool CanRewind() const override;
    bool RewindGiftVisible() const override;
    bool CanOpenRewindGift() const override;

private:
    std::string_view ShopLabel(int index) const;
    const RodedItemDefinition* ItemInView() const;
    std::string_view ItemHint(const RodedItemDefinition& item, bool shop);
    std::string_view GoodsHint(const RodedMerchantOffer& offer);
    std::string_view AnvilHint();
    std::string_view HeldHint(const OrnakSword& sword);

    // Held by reference, so the room must outlive this object.
    OrnakRodedRoom& room;
    // Round, sword credits, money, delivered and quota. In each cache the template types follow
    // the order of the keys given to Get, so both must be changed together.
    CachedText<int, int, double, double, double> status;
    CachedText<std::string, int> consumableLabel;
    // Item id, in the shop or not, free or not, and price.
    CachedText<std::string, bool, bool, double> itemHint;
    // Success tickets, destruction tickets and the consumable's description.
    CachedText<int, int, std::string> anvilHint;
    CachedText<std::string, bool> heldHint;
    // Goods id, grade and price.
    CachedText<std::string, int, double> goodsHint;
};

}  // namespace Quorvane

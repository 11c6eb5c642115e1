#pragma once

#include "engine/core/math/color.h"
#include "widgets/text/cached_text.h"

namespace Quorvane {

class OrnakRodedRoom;
struct RodedItemDefinition;
struct RodedMerchantOffer;

/// The desktop's panel about the relic, or the merchant's goods, that the player is looking at.
class DetailsPanel {
public:
    explicit DetailsPanel(OrnakRodedRoom& room) : room(room) {}

    void Draw();

private:
    void DrawRelic(const RodedItemDefinition& item, bool forSale);
    void DrawGoods(const RodedMerchantOffer& offer);

    OrnakRodedRoom& room;
    CachedText<std::string> relicBody;
    CachedText<double> relicPrice;
    CachedText<std::string, int, int, int, int> goodsHeading;
    CachedText<std::string, int> goodsBody;
    CachedText<double, int> goodsPrice;
};

}  // namespace Quorvane

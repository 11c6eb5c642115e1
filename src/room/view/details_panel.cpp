/*
 * Draws a panel near the bottom of the screen about whatever the player is targeting, with
 * merchant goods taking precedence over a relic. DrawGoods and DrawRelic choose the heading, body
 * and footer, and DrawPanel measures and places them. Longer texts come from caches, keyed by the
 * values they are built from, so that they need not be put together for each drawing.
 */
#include "room/view/details_panel.h"

#include <fmt/core.h>

#include "dragon/merchant/merchant_item.h"
#include "engine/input/screen.h"
#include "model/rules/economy_data.h"
#include "room/room.h"
#include "widgets/readable_ui.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

constexpr float kWidth = 780;
constexpr float kWidestShareOfScreen = 0.88f;
constexpr float kBottomMargin = 120;
constexpr Color kRaisedPriceColor{1, 0.38f, 0.3f};

void DrawPanel(std::string_view heading, std::string_view body, std::string_view footer,
               std::optional<Color> footerColor = std::nullopt) {
    const Vector2 screen = Screen::Size();
    const float scale = RodedReadableUI::Scale();
    // At scale 1 a screen 1920 wide gives the full 780, while one 800 wide limits the panel to
    // 704. The height is measured from this width, so the width has to be settled first.
    const float width = std::min(kWidth * scale, screen.x * kWidestShareOfScreen);
    const float height = RodedReadableUI::PanelHeight(width, heading, body, footer);
    // Anchored by its lower edge, so a longer text grows upwards: at scale 1 on a screen 1080
    // high, a panel of 200 starts at 760 and ends at 960.
    RodedReadableUI::Panel({(screen.x - width) / 2, screen.y - kBottomMargin * scale - height, width, height}, heading,
                           body, footer, footerColor);
}

std::string GoodsHeading(const RodedMerchantOffer& offer) {
    std::string heading = offer.Name();
    if (offer.quantity > 1) {
        heading += fmt::format("  ×{}", offer.quantity);
    }
    // Swords carry no kind label; other goods are marked as active or instant by whether the
    // campaign counts their id as a use.
    if (!offer.IsSword()) {
        heading += fmt::format("  <color=#91D9CF>{}</color>",
                               T(RodedCampaign::IsRodedUse(offer.id) ? "use.kind_active" : "use.kind_instant"));
    }
    return fmt::format("{}    {} / {}", heading, offer.Remaining(), offer.Capacity());
}

std::string GoodsPrice(const RodedMerchantOffer& offer) {
    const std::string price = RodedEnhancementBalance::Money(offer.price) + " G    ·    " + T("ui.hint_buy");
    // The multiplier appears only after a first purchase, the same condition that gives the footer
    // its raised-price colour in DrawGoods.
    return offer.purchases > 0 ? price + "    ×" + FormatTrimmed(offer.PriceMultiplier(), 2) : price;
}

}  // namespace

void DetailsPanel::Draw() {
    // Goods that are not on sale fall through to the relic check, and the offer is dereferenced
    // only once OnSale has agreed.
    if (const RodedMerchantItem* goods = room.targeting.MerchantItem(); goods && goods->OnSale()) {
        DrawGoods(*goods->Offer());
    } else if (const RodedItemDefinition* item = room.targeting.RelicInView()) {
        DrawRelic(*item, room.targeting.ShopSlot() != nullptr);
    }
}

void DetailsPanel::DrawRelic(const RodedItemDefinition& item, bool forSale) {
    const auto describe = [&] {
        return (item.id == "dragonpardon" ? T("use.kind_vanishing") + " · " : "") + item.LocalizedDescription();
    };
    const std::string& body = relicBody.Get(describe, item.id);
    // An owned relic gets the discard hint and a starter relic the invitation to choose; neither
    // needs a price, so both leave before one is asked for.
    if (!forSale || room.Campaign().StarterRelicPending()) {
        DrawPanel(item.LocalizedName(), body, T(forSale ? "starter.choose" : "ui.hint_discard"));
        return;
    }
    // Asked for on every drawing and used as the cache's key, so a changed price brings a new
    // footer.
    const double price = room.Campaign().OfferPrice(item);
    const auto quote = [&] {
        return RodedLocalization::F("ui.relic_sword_price", price) + "    ·    " + T("ui.hint_buy");
    };
    DrawPanel(item.LocalizedName(), body, relicPrice.Get(quote, price));
}

void DetailsPanel::DrawGoods(const RodedMerchantOffer& offer) {
    // Each key has to cover what its text depends on. A value added to GoodsHeading or GoodsPrice
    // belongs in the key too, or the panel can go on showing the old text.
    DrawPanel(goodsHeading.Get([&] { return GoodsHeading(offer); }, offer.id, offer.grade, offer.quantity,
                               offer.Remaining(), offer.Capacity()),
              goodsBody.Get([&] { return offer.Detail(); }, offer.id, offer.grade),
              goodsPrice.Get([&] { return GoodsPrice(offer); }, offer.price, offer.purchases),
              offer.purchases > 0 ? std::optional(kRaisedPriceColor) : std::nullopt);
}

}  // namespace Quorvane

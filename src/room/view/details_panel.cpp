#include "room/view/details_panel.h"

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

void DrawPanel(std::string_view heading, std::string_view body, std::string_view footer,
               std::optional<Color> footerColor = std::nullopt) {
    const Vector2 screen = Screen::Size();
    const float scale = RodedReadableUI::Scale();
    const float width = std::min(kWidth * scale, screen.x * kWidestShareOfScreen);
    const float height = RodedReadableUI::PanelHeight(width, heading, body, footer);
    RodedReadableUI::Panel({(screen.x - width) / 2, screen.y - kBottomMargin * scale - height, width, height}, heading,
                           body, footer, footerColor);
}

}  // namespace

void DetailsPanel::Draw() {
    //@merchant a targeted good that is on sale: DrawGoods(its offer); return;
    if (const RodedItemDefinition* item = room.targeting.RelicInView()) {
        DrawRelic(*item, room.targeting.ShopSlot() != nullptr);
    }
}

void DetailsPanel::DrawRelic(const RodedItemDefinition& item, bool forSale) {
    const auto describe = [&] {
        return (item.id == "dragonpardon" ? T("use.kind_vanishing") + " · " : "") + item.LocalizedDescription();
    };
    const std::string& body = relicBody.Get(describe, item.id);
    if (!forSale || room.Campaign().StarterRelicPending()) {
        DrawPanel(item.LocalizedName(), body, T(forSale ? "starter.choose" : "ui.hint_discard"));
        return;
    }
    const double price = room.Campaign().OfferPrice(item);
    const auto quote = [&] {
        return RodedLocalization::F("ui.relic_sword_price", price) + "    ·    " + T("ui.hint_buy");
    };
    DrawPanel(item.LocalizedName(), body, relicPrice.Get(quote, price));
}

}  // namespace Quorvane

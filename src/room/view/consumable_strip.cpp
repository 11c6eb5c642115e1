#include "room/view/consumable_strip.h"

#include <fmt/core.h>

#include "model/rules/economy_data.h"
#include "room/room.h"
#include "widgets/desktop_canvas.h"
#include "widgets/portraits/relic_portrait_cache.h"
#include "widgets/text/gold_currency.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

constexpr float kCardsFromBottom = 130;
constexpr Vector2 kCardSize{168, 92};
constexpr float kCardPitch = 174;
constexpr float kDetailWidth = 960;
constexpr Vector2 kDetailPadding{16, 11};
// Where the anvil board ends, as a share of the height, in the view of a player at work.
constexpr float kBoardFoot = 0.54f;

constexpr Color kTextColor{0.91f, 0.88f, 0.79f};
constexpr Color kHintColor{0.82f, 0.76f, 0.6f};
constexpr Color kArmedColor{0.55f, 0.86f, 0.8f};
constexpr Color kDetailColor{0.018f, 0.017f, 0.014f, 0.95f};
constexpr Color kHintShade{0.018f, 0.017f, 0.014f, 0.78f};
constexpr float kNumberHintWidth = 560;
constexpr Color kCardColor{0.026f, 0.024f, 0.021f, 0.94f};
constexpr Color kSelectedCardColor{0.14f, 0.125f, 0.082f, 0.98f};
constexpr Color kSelectedBarColor{0.82f, 0.66f, 0.34f};

}  // namespace

GuiStyle ConsumableStrip::Style(int size, TextAnchor alignment, Color color) const {
    return {.font = room.interfaceFont, .fontSize = size, .alignment = alignment, .textColor = color};
}

void ConsumableStrip::Draw() {
    const Consumables& consumables = room.consumables;
    if (!consumables.Visible()) {
        return;
    }
    const Gui::Scope scope;
    const Vector2 canvas = UseDesktopCanvas();
    if (const RodedItemDefinition* selected = consumables.SelectedConsumable()) {
        const auto owned = consumables.OwnedUses();
        Vector2 corner{(canvas.x - static_cast<float>(owned.size()) * kCardPitch) / 2, canvas.y - kCardsFromBottom};
        DrawDetail(*selected, canvas, corner.y);
        for (std::size_t i = 0; i < owned.size(); ++i, corner.x += kCardPitch) {
            DrawCard(*owned[i], i, corner, owned[i] == selected);
        }
    }
    Gui::Label({(canvas.x - 1100) / 2, canvas.y - 31, 1100, 28}, consumables.ConsumableState(),
               Style(18, TextAnchor::MiddleCenter, kArmedColor));
}

void ConsumableStrip::DrawDetail(const RodedItemDefinition& item, Vector2 canvas, float cardsTop) {
    const auto describe = [&] {
        return fmt::format("<color=#91D9CF>{}</color>   {}   ·   {}", T("use.kind_active"), item.LocalizedName(),
                           item.LocalizedDescription());
    };
    const std::string& text = detail.Get(describe, item.id);
    const GuiStyle style = Style(22, TextAnchor::MiddleCenter, kTextColor);
    const float height =
        RodedGoldCurrency::Height(text, style, kDetailWidth - 2 * kDetailPadding.x) + 2 * kDetailPadding.y;
    // Just above the cards the description would lie on the sword, so it hangs from the foot of the board. There the
    // room asks a player who has let go of the mouse to click, and the description gives way.
    if (room.player->Captured()) {
        const Rect box{(canvas.x - kDetailWidth) / 2, canvas.y * kBoardFoot, kDetailWidth, height};
        Gui::Fill(box, kDetailColor);
        RodedGoldCurrency::Label(box.Inset(kDetailPadding.x, kDetailPadding.y), text, style);
    }
    // The anvil's pale edge lies behind the keys' hint, which needs a shade of its own to be read.
    const Rect hint{(canvas.x - kNumberHintWidth) / 2, cardsTop - 34, kNumberHintWidth, 28};
    Gui::Fill(hint, kHintShade);
    Gui::Label(hint, T("use.number_hint"), Style(19, TextAnchor::MiddleCenter, kHintColor));
}

void ConsumableStrip::DrawCard(const RodedItemDefinition& item, std::size_t index, Vector2 corner, bool selected) {
    const auto part = [&](Rect rect) { return rect.Moved(corner.x, corner.y); };
    Gui::Fill(part({0, 0, kCardSize.x, kCardSize.y}), selected ? kSelectedCardColor : kCardColor);
    if (selected) {
        Gui::Fill(part({0, 0, kCardSize.x, 3}), kSelectedBarColor);
    }
    const GuiStyle label = Style(19, TextAnchor::MiddleLeft, kTextColor);
    Gui::DrawFitted(part({43, 3, 58, 52}), RodedRelicPortraitCache::Get(item.id));
    Gui::Label(part({8, 6, 25, 26}), Consumables::KeyLabel(index), label);
    Gui::Label(part({115, 15, 50, 28}), fmt::format("×{}", room.Campaign().Uses(item.id)), label);
    Gui::Label(part({5, 54, 158, 35}), item.LocalizedName(), Style(17, TextAnchor::MiddleCenter, kTextColor));
}

}  // namespace Quorvane

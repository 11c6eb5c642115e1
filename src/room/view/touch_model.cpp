/*
 * Turns the room's state into the touch HUD's buttons, labels and lines of text. The primary
 * button has separate answers for being visible, being available and its label, and these test the
 * same situations, so a new kind of target has to be considered in all three. Texts put together
 * from several values go through a CachedText, whose key must hold whatever the text depends on.
 * MobileHint walks down a list of situations and returns the first that applies.
 */
#include "room/view/touch_model.h"

#include <fmt/core.h>

#include "dragon/merchant/merchant_item.h"
#include "interface/wallet/wallet_hud.h"
#include "model/rules/economy.h"
#include "model/rules/economy_data.h"
#include "room/room.h"
#include "workshop/first_person.h"
#include "workshop/interactable.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Kind = OrnakRodedInteractable::Kind;

constexpr auto Money = &RodedEnhancementBalance::Money;

std::string_view StationLabel(const OrnakRodedInteractable* station) {
    // No station is treated as a ledger, which has no case of its own and so falls to the general
    // label.
    switch (station ? station->kind : Kind::Ledger) {
        case Kind::Furnace:
            return MobileText("加热武器", "Heat sword");
        case Kind::Anvil:
            return MobileText("开始锻造", "Use anvil");
        case Kind::Window:
            return MobileText("献上贡品", "Offer sword");
        case Kind::Bell:
            return MobileText("下一天", "Next day");
        case Kind::Reroll:
            return MobileText("刷新", "Refresh");
        case Kind::SwordDeposit:
            return MobileText("存放武器", "Deposit sword");
        default:
            return MobileText("交互", "Interact");
    }
}

std::string Percent(int tickets) {
    // Multiplying by 100.0 keeps the division in floating point: an eighth of kTicketCount gives
    // 12.5, not 12.
    return FormatTrimmed(tickets * 100.0 / kTicketCount, 1) + "%";
}

}  // namespace

// Moving asks for all that looking does and more, so there are states in which the player can look
// round but stands still, such as the tutorial.
bool TouchModel::MobileCanMove() const {
    return MobileCanLook() && !room.player->actionLocked && !room.TutorialActive() &&
           (!room.IssuingSwords() || room.FinalJudgementAllowsMovement());
}

bool TouchModel::MobileCanLook() const {
    // The final judgement may let the player look although the room is not idle.
    return room.player->Enabled() && !room.player->Working() && (room.Idle() || room.FinalJudgementAllowsMovement()) &&
           (room.InPlay() || room.StarterChoiceActive()) && !PlayGates::InputTaken();
}

bool TouchModel::MobilePrimaryVisible() const {
    // Visible says less than available: a button can be shown while the press would be refused.
    return !room.day.AwaitingRescuedNextDay() &&
           (room.StartScreenActive() || room.player->Working() || room.targeting.FocusedInteractionBit() != 0);
}

bool TouchModel::MobilePrimaryAvailable() const {
    if (room.Busy() || PlayGates::AnyBlocks() || room.day.AwaitingRescuedNextDay()) {
        return false;
    }
    const Targeting& targeting = room.targeting;
    // The start screen and the starter choice are settled before the check for leisure, so they
    // are judged by their own conditions and not by it.
    if (room.StartScreenActive()) {
        return room.forge.ReadyToStrike();
    }
    if (room.StarterChoiceActive()) {
        return targeting.ShopSlot() && room.shop.Presented();
    }
    if (!room.PlayerAtLeisure()) {
        return false;
    }
    if (room.player->Working()) {
        return room.forge.ReadyToStrike();
    }
    if (const RodedMerchantItem* goods = targeting.MerchantItem()) {
        return goods->OnSale();
    }
    // A shop slot can be in focus with no relic in it. The button is then still visible but not
    // available.
    return targeting.ShopSlot() ? targeting.RelicInView() != nullptr : targeting.FocusedInteractionBit() != 0;
}

// The order decides when several things hold. Working at the anvil goes before anything targeted,
// and goods, shop slots, swords and racks go before stations.
std::string_view TouchModel::MobilePrimaryLabel() const {
    const Targeting& targeting = room.targeting;
    if (room.StartScreenActive()) {
        return MobileText("敲击开始", "Strike to start");
    }
    if (room.player->Working()) {
        return MobileText("敲击", "Strike");
    }
    if (const RodedMerchantItem* goods = targeting.MerchantItem()) {
        return !goods->Unsold() ? MobileText("已售出", "Sold out") : MobileText("购买", "Buy");
    }
    if (const OrnakItemSlot* slot = targeting.ShopSlot()) {
        return ShopLabel(slot->index);
    }
    if (targeting.Sword()) {
        return MobileText("拿起武器", "Pick up");
    }
    if (targeting.RackSlot()) {
        // The same rack gives either label, depending on whether a sword is in hand.
        return room.Held() ? MobileText("存放武器", "Store sword") : MobileText("取出武器", "Take sword");
    }
    return StationLabel(targeting.Station());
}

std::string_view TouchModel::ShopLabel(int index) const {
    const RodedCampaign& run = room.Campaign();
    // The index must not be negative. One beyond the offers counts as not sold and gets a choosing
    // or buying label.
    if (index < std::ssize(run.offers) && run.offers[index].sold) {
        return MobileText("已购买", "Purchased");
    }
    return run.StarterRelicPending() ? MobileText("选择遗物", "Choose relic") : MobileText("购买", "Buy");
}

bool TouchModel::MobileShowCancel() const {
    return !room.Busy() && !room.TutorialActive() && !room.player->Working() && room.targeting.DeskSlot();
}

std::string_view TouchModel::MobileCancelLabel() const {
    return room.targeting.DeskSlot() ? MobileText("移除遗物", "Discard relic") : MobileText("取消", "Cancel");
}

bool TouchModel::MobileHasConsumables() const {
    return room.consumables.Visible() && !room.consumables.OwnedUses().empty();
}

std::string_view TouchModel::MobileConsumableLabel() {
    const RodedItemDefinition* item = room.consumables.SelectedConsumable();
    if (!item) {
        return MobileText("暂无道具", "No consumables");
    }
    const int count = room.Campaign().Uses(item->id);
    // The item's id stands for its name in the key, so the text is built again when another item
    // is selected or the count changes.
    return consumableLabel.Get([&] { return fmt::format("{} ×{}", item->LocalizedName(), count); }, item->id, count);
}

bool TouchModel::MobileAdRewardVisible() const {
    return room.ads.RelicOfferVisible();
}

bool TouchModel::MobileAdRewardAvailable() const {
    return room.ads.RelicOfferAvailable();
}

std::string_view TouchModel::MobileAdRewardLabel() const {
    return MobileText("购买", "Buy");
}

std::string_view TouchModel::MobileStatus() {
    const RodedCampaign& run = room.Campaign();
    // The amount the wallet is showing is preferred to the campaign's balance, so both readouts
    // agree. It is also the amount in the key.
    const double money = room.companions.wallet ? room.companions.wallet->Displayed() : run.wallet;
    const auto build = [&] {
        return fmt::format("{}{}{}   ·   {} G   ·   {}{}   ·   {}{} / {}", MobileText("第 ", "Day "), run.round,
                           MobileText(" 日", ""), Money(money), MobileText("剑币 ", "Credits "), run.swordCredits,
                           MobileText("贡品 ", "Tribute "), Money(room.Delivered()), Money(room.Quota()));
    };
    return status.Get(build, run.round, run.swordCredits, money, room.Delivered(), room.Quota());
}

std::string_view TouchModel::MobileHint() {
    // A notice hides every other hint until it runs out.
    if (!room.Notice().empty()) {
        return room.Notice();
    }
    if (room.day.AwaitingRescuedNextDay()) {
        return MobileText("已恢复 1 颗爱心，正在进入下一天", "One heart restored. Continuing to the next day.");
    }
    if (room.StartScreenActive()) {
        return MobileText("敲下第一锤，开始你的锻造生涯", "Strike the anvil to begin");
    }
    if (const RodedMerchantItem* goods = room.targeting.MerchantItem(); goods && goods->Offer()) {
        return GoodsHint(*goods->Offer());
    }
    // Relics go before the held sword: with a sword in hand and a relic in view, the relic is
    // described.
    if (const RodedItemDefinition* item = ItemInView()) {
        return ItemHint(*item, room.targeting.ShopSlot() != nullptr);
    }
    if (room.player->Working() && room.OnAnvil()) {
        return AnvilHint();
    }
    if (const OrnakSword* sword = room.targeting.SwordInView()) {
        return sword->DisplayLabel();
    }
    return room.Held() ? HeldHint(*room.Held()) : "";
}

// A slot of the shop that was bought from still says what it held, while its button says that it has been bought.
const RodedItemDefinition* TouchModel::ItemInView() const {
    const OrnakItemSlot* slot = room.targeting.ShopSlot();
    const std::vector<RodedOffer>& offers = room.Campaign().offers;
    // The index is checked at both ends before the offer is read. Outside them, or before the shop
    // is presented, the relic in view is used, which may be null.
    if (slot && room.shop.Presented() && slot->index >= 0 && slot->index < std::ssize(offers)) {
        return RodedEconomy::Item(offers[slot->index].id);
    }
    return room.targeting.RelicInView();
}

std::string_view TouchModel::ItemHint(const RodedItemDefinition& item, bool shop) {
    const bool free = room.Campaign().StarterRelicPending();
    const double price = room.Campaign().OfferPrice(item);
    const auto build = [&] {
        std::string heading = item.LocalizedName();
        // Away from the shop the heading is the name alone, though the price and the free state
        // remain part of the key.
        if (shop) {
            heading += " · ";
            heading += free ? std::string(MobileText("免费选择", "Free choice"))
                            : RodedLocalization::F("ui.relic_sword_price", price);
        }
        return heading + "\n" + item.LocalizedDescription();
    };
    return itemHint.Get(build, item.id, shop, free, price);
}

std::string_view TouchModel::GoodsHint(const RodedMerchantOffer& offer) {
    const auto build = [&] { return fmt::format("{} · {} G\n{}", offer.Name(), Money(offer.price), offer.Detail()); };
    // The grade is in the key beside the id, so the same goods at another grade are written anew.
    return goodsHint.Get(build, offer.id, offer.grade, offer.price);
}

std::string_view TouchModel::AnvilHint() {
    const RodedChances chances = room.forge.CurrentChances();
    // The two kinds of success are shown as one chance: 30 and 10 tickets are counted as 40.
    const int success = chances.success + chances.greatSuccess;
    const RodedItemDefinition* item = room.consumables.SelectedConsumable();
    const std::string_view description = item ? std::string_view(item->LocalizedDescription()) : "";
    // The lambda holds references to locals, so it may be called only before this method returns.
    const auto build = [&] {
        return fmt::format("<size=21>{}{}   ·   {}{}</size>{}{}", MobileText("吉/大吉 ", "Success "), Percent(success),
                           MobileText("崩坏 ", "Break "), Percent(chances.destruction), description.empty() ? "" : "\n",
                           description);
    };
    // The description itself is in the key, so choosing another consumable changes the text even
    // when the chances stay the same.
    return anvilHint.Get(build, success, chances.destruction, description);
}

std::string_view TouchModel::HeldHint(const OrnakSword& sword) {
    const bool ready = room.forge.HeldSwordReady();
    const auto build = [&] {
        return fmt::format("{} · {}", sword.DisplayLabel(),
                           ready ? MobileText("已加热，前往铁砧", "Heated · take to anvil")
                                 : MobileText("前往炉子加热", "Take to furnace"));
    };
    // Heating the sword flips ready, which changes the key although the label is the same.
    return heldHint.Get(build, sword.DisplayLabel(), ready);
}

bool TouchModel::CanDropHeldSword() const {
    return room.carrying.CanDropHeldSword();
}

bool TouchModel::CanRewind() const {
    return room.rewinds.CanRewind();
}

bool TouchModel::RewindGiftVisible() const {
    return room.rewinds.RewindGiftVisible();
}

bool TouchModel::CanOpenRewindGift() const {
    return room.rewinds.CanOpenRewindGift();
}

}  // namespace Quorvane

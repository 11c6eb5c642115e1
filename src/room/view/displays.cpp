/*
 * Brings the room's written texts back in line with its state. Refresh copies the quota, asks for
 * a checkpoint, then updates the economy, the anvil board and the ledger in that order.
 * RefreshEconomy values the swords first, then the racks, the stock prices and the slots whose
 * captions show those prices. Beside this stands one timed notice, which Notify sets and Notice
 * reads until its time has passed.
 */
#include "room/view/displays.h"

#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "model/rules/sword_value.h"
#include "room/room.h"
#include "visuals/board/anvil_display.h"
#include "widgets/text/gold_currency.h"
#include "widgets/text/language_fonts.h"
#include "workshop/item_slot.h"
#include "workshop/weapon_rack_slot.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

constexpr auto Money = &RodedEnhancementBalance::Money;

constexpr std::string_view kLedgerQuota = "ui.b6ff06ddef";
constexpr std::string_view kLedgerDelivered = "ui.8e592d17ee";

}  // namespace

void Displays::Refresh() {
    if (!room.StartScreenActive()) {
        room.tribute.quota = room.Campaign().Quota();
    }
    room.saver.RequestCheckpoint();
    RefreshEconomy();
    RefreshAnvil();
    RodedGoldCurrency::Set(room.ledgerText.Get(), T(kLedgerQuota) + Money(room.Quota()) + T(kLedgerDelivered) +
                                                      Money(room.Delivered()) + " G");
}

void Displays::RefreshEconomy() {
    RevalueSwords();
    for (const Handle<OrnakWeaponRackSlot> slot : room.rackSlots) {
        if (slot) {
            slot->Refresh();
        }
    }
    room.Campaign().RefreshStockPrices();
    for (const auto* slots : {&room.shopSlots, &room.deskSlots}) {
        for (const Handle<OrnakItemSlot> slot : *slots) {
            if (slot) {
                RefreshSlot(*slot);
            }
        }
    }
    RodedAchievements::SaveDeferred();
    RodedCodex::SaveDiscoveryDeferred();
}

// An offered sword keeps the value at which it was counted.
void Displays::RevalueSwords() const {
    // Valuing needs the balance data, so without it the swords keep the values they have.
    if (room.StartScreenActive() || !room.enhancementBalance) {
        return;
    }
    for (const Handle<OrnakSword> sword : room.Swords()) {
        if (sword && !room.tribute.IsOffered(*sword)) {
            RodedEconomy::RefreshValue(*sword, room.Campaign(), *room.enhancementBalance);
        }
    }
}

void Displays::RefreshAnvil() const {
    const OrnakSword* onAnvil = room.OnAnvil();
    if (room.anvilDisplay && room.enhancementBalance) {
        // The grade must be below the cap: with a cap of 20, a sword of grade 19 can still roll
        // and one of grade 20 cannot.
        const bool canRoll =
            onAnvil && onAnvil->grade < RodedEconomy::GradeCap(*room.enhancementBalance) && !room.RunComplete();
        room.anvilDisplay->Present(onAnvil, room.forge.CurrentChances(), canRoll);
        return;
    }
    // Without a board or balance data, the plain value text stands in: the sword on the anvil goes
    // before the one in hand, and a dash means neither.
    const OrnakSword* current = onAnvil ? onAnvil : room.Held();
    RodedGoldCurrency::Set(room.valueText.Get(), current ? Money(current->value) + " G" : "—");
}

void Displays::RefreshSlot(OrnakItemSlot& slot) const {
    const RodedItemDefinition* item = room.shop.RelicIn(slot);
    slot.SetRelic(item);
    // An empty slot and a slot outside the shop both get a blank caption, so a desk relic shows no
    // price.
    if (!item || !slot.shop) {
        slot.SetCaption({}, false);
        return;
    }
    const RodedCampaign& run = room.Campaign();
    RodedCodex::DiscoverRelic(item->id);
    slot.SetCaption(run.StarterRelicPending() ? T("starter.free") : Money(run.OfferPrice(*item)),
                    !run.StarterRelicPending());
}

void Displays::Notify(std::string_view text, float seconds) {
    // A new notice replaces the current one at once. Set at time 10 for 3 seconds, it is readable
    // until just before 13.
    message = text;
    messageUntil = Time::Now() + seconds;
}

// The view points into message, so it must not be kept past the next Notify.
std::string_view Displays::Notice() const {
    return Time::Now() < messageUntil ? std::string_view(message) : std::string_view();
}

void Displays::UseLanguageFont(const std::shared_ptr<Font>& font, const RodedLanguageFonts& fonts) {
    room.interfaceFont = font;
    if (RodedAnvilDisplay* board = room.anvilDisplay.Get()) {
        board->worldFont = font;
        // A board without a material of its own takes a copy of the font's, so font must not be
        // null then.
        board->worldTextMaterial =
            fonts.CopyOf(board->worldTextMaterial ? board->worldTextMaterial : font->WorldMaterial());
    }
}

bool Displays::IsBoardOutcome(const WorldText& text) const {
    return room.anvilDisplay && room.anvilDisplay->IsOutcomeLabel(text);
}

void Displays::RefreshLocalizedTexts() {
    room.ClearLocalizedNotice();
    if (room.anvilDisplay) {
        room.anvilDisplay->Relocalize();
    }
    Refresh();
}

}  // namespace Quorvane

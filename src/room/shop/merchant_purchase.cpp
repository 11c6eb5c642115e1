/*
 * Sells the merchant's swords and items to the player. `BuyMerchant` asks the campaign whether the
 * sale is allowed, checks that a sword has a model to show, and then commits the purchase, so a
 * refusal up to that point hands nothing over. After that a sword goes to the player's hand, an
 * item gets its effects and sound, and the merchant, the displays and the saver are told.
 */
#include "dragon/merchant/ghost_merchant.h"
#include "engine/scene/template.h"
#include "model/forms/weapon_forms.h"
#include "model/progress/codex.h"
#include "platform/balance_telemetry.h"
#include "room/forge/consumables.h"
#include "room/room.h"
#include "sword/sword.h"
#include "visuals/notices/unlock_presentation.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;

constexpr std::string_view kSwordUnavailable = "debug.729505d441";

bool HasModel(const RodedMerchantOffer& sword) {
    const RodedWeaponFormDefinition* form = RodedWeaponForms::ForOffer(sword);
    return form && form->HasModel() && Resources::LoadOptional<Template>(form->modelReferencePath);
}

void HandOverSword(OrnakRodedRoom& room, const RodedMerchantOffer& offer, Vector3 position) {
    SwordStock& stock = room.stock;
    // Two statements fix the order of the draws, which C++ leaves open between the arguments of
    // one call.
    const int parent = stock.appearanceRandom.Integer(0, 3);
    const int branch = stock.appearanceRandom.Integer(0, 2);
    OrnakSword& sword = stock.Make("Merchant purchase / " + offer.id, {position}, stock.NextSwordSerial(),
                                   offer.Lineage(parent, branch));
    stock.GrantGrade(sword, offer.grade);
    sword.SetPlace(OrnakSword::Place::Floor);
    stock.Add(sword);
    RodedCodex::Discover(sword, true);
    room.carrying.Pickup(sword);
}

void HandOverItem(OrnakRodedRoom& room, std::string_view id, const RodedMerchantItem& goods) {
    RodedCodex::DiscoverRelic(id);
    // What is held for later sounds like a relic bought; what acts at once makes the sound of its act.
    const bool instant = RodedCampaign::IsInstantPurchase(id);
    if (instant) {
        room.merchant->InstantPurchaseFX(goods.index);
    }
    if (id == "oblivion") {
        room.companions.notices->Bonus("oblivion", "notice.anger");
    }
    const std::optional<Cue> own = instant ? Consumables::CueOf(id) : std::nullopt;
    // An instant purchase without a cue of its own falls back to the relic sound.
    room.PlayCue(own.value_or(Cue::RelicAcquire), goods.GetTransform().Position());
}

}  // namespace

bool Shop::BuyMerchant(const RodedMerchantItem& goods) {
    if (!room.Idle() || !room.merchant || !room.merchant->Ready()) {
        return false;
    }
    RodedCampaign& run = room.Campaign();
    const bool handsFree = !room.Held();
    if (const Refusal refusal = run.MerchantPurchaseError(goods.index, handsFree)) {
        return room.Refuse(*refusal);
    }
    // A copy, since the id and grade are still needed after the purchase has gone through and the
    // slot may have changed.
    const RodedMerchantOffer offer = *goods.Offer();
    // Has to precede `PurchaseMerchant`, so that a sword without a loadable model is not paid for.
    if (offer.IsSword() && !HasModel(offer)) {
        return room.Decline(kSwordUnavailable);
    }
    if (const Refusal refusal = run.PurchaseMerchant(goods.index, handsFree)) {
        return room.Refuse(*refusal);
    }
    room.rewinds.ForgetStrike();
    room.companions.telemetry->Purchase(true);
    if (offer.IsSword()) {
        HandOverSword(room, offer, goods.GetTransform().Position());
    } else {
        HandOverItem(room, offer.id, goods);
    }
    room.merchant->Sold(goods.index);
    room.RefreshDisplays();
    // A relic bought moves neither the eye nor a sword, so the pose check would not notice it; the
    // request has the late pass save it.
    room.saver.RequestCheckpoint();
    return true;
}

}  // namespace Quorvane

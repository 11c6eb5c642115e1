/*
 * Carries a shop from its delayed reveal through buying and rerolling to its closing, and also
 * handles giving up relics from the desk. The campaign holds the offers and applies the rules,
 * while `presented` says whether the offers are on show. RevealShop waits and then calls
 * PresentShop, which sets that flag; Buy, RerollShop and the shop side of RelicIn do nothing
 * useful without it, and Close clears it. The actions check the room first, then let the campaign
 * change, and only after that refresh the displays and play a sound.
 */
#include "room/shop/shop.h"

#include "dragon/displays/relic_vending.h"
#include "look/interaction_outline.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "platform/ads/ad_rewards.h"
#include "platform/balance_telemetry.h"
#include "room/room.h"
#include "visuals/starter_relic_light.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;

constexpr float kRevealDelay = 1.1f;
constexpr float kPresentStagger = 0.12f;
constexpr float kRerollStagger = 0.08f;
constexpr float kRerollRefusalSeconds = 2;

template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, int index) {
    // A negative or too large index gives null, so callers can pass a slot's index unchecked. The
    // pointer leads into the vector and must not outlive a change to it.
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

// Where to play a slot's sound.
Vector3 PositionOf(const std::vector<Handle<OrnakItemSlot>>& slots, int index, const Component& otherwise) {
    const Handle<OrnakItemSlot>* slot = EntryAt(slots, index);
    // Falls back to `otherwise` both when the index has no slot and when the slot's handle is
    // empty.
    return (slot && *slot ? **slot : otherwise).GetTransform().Position();
}

}  // namespace

Routine Shop::RevealShop() {
    // Copied before the wait, because the campaign can move to another round or be replaced
    // meanwhile; the offers are then not presented by this routine.
    const int round = room.Campaign().round;
    const Identity run = room.Campaign().identity;
    if (room.Campaign().shopping) {
        co_await Wait(kRevealDelay);
        if (room.Campaign().identity == run && room.Campaign().round == round) {
            PresentShop();
        }
    }
}

void Shop::PresentShop() {
    if (presented || !room.Campaign().shopping || room.Campaign().finished) {
        return;
    }
    // Set before the refresh and the pop-in, since RelicIn reports no offers while it is false.
    presented = true;
    room.displays.RefreshEconomy();
    if (room.sound) {
        room.sound->ShopOpen(PositionOf(room.shopSlots, 0, room));
    }
    PopIn(kPresentStagger);
}

void Shop::ShowAtOnce() {
    presented = room.Campaign().shopping;
}

void Shop::Close() {
    presented = false;
    room.displays.RefreshEconomy();
}

void Shop::PopIn(float secondsApart) const {
    for (const Handle<OrnakItemSlot> slot : room.shopSlots) {
        if (slot) {
            // The delay grows with the slot's index: at 0.12 seconds apart, slot 0 gets 0 and slot
            // 3 gets 0.36.
            slot->Reveal(static_cast<float>(slot->index) * secondsApart);
        }
    }
}

const RodedItemDefinition* Shop::RelicIn(const OrnakItemSlot& slot) const {
    const RodedCampaign& run = room.Campaign();
    // A desk slot indexes the relics owned, a shop slot the offers. A sold offer keeps its index
    // but shows nothing.
    if (!slot.shop) {
        const RodedRelic* relic = EntryAt(run.relics, slot.index);
        return relic ? RodedEconomy::Item(relic->id) : nullptr;
    }
    const RodedOffer* offer = EntryAt(run.offers, slot.index);
    return presented && run.shopping && offer && !offer->sold ? RodedEconomy::Item(offer->id) : nullptr;
}

bool Shop::Buy(int index, bool rewarded) {
    if ((rewarded && !RodedAdRewards::CanGrant()) || room.Busy() || !presented) {
        return false;
    }
    RodedCampaign& run = room.Campaign();
    // Purchase both tests the rules and makes the change, so everything below runs only for a
    // completed purchase.
    if (const Refusal refusal = run.Purchase(index, rewarded)) {
        return room.Refuse(*refusal);
    }
    room.saver.CheckpointStarterPurchase();
    // The offer is looked up after the purchase, which relies on Purchase leaving it at the same
    // index.
    RodedCodex::DiscoverRelic(run.offers.at(index).id);
    room.rewinds.ForgetStrike();
    room.RefreshDisplays();
    if (!rewarded) {
        room.companions.telemetry->Purchase(false);
    }
    room.PlayCue(Cue::RelicAcquire, PositionOf(room.shopSlots, index, *room.player));
    return true;
}

bool Shop::RerollShop(Vector3 button) {
    if (!room.Idle() || !presented) {
        return false;
    }
    if (const Refusal refusal = room.Campaign().Reroll()) {
        return room.Refuse(*refusal, kRerollRefusalSeconds);
    }
    room.RefreshDisplays();
    if (room.vending) {
        room.vending->PressReroll();
    }
    room.PlayCue(Cue::ShopReroll, button);
    PopIn(kRerollStagger);
    return true;
}

bool Shop::RemoveShelfRelic(int index) {
    // RemoveRelic stands last because it changes the campaign: short-circuiting keeps it from
    // running when the room is not ready.
    if (!room.Idle() || !room.InPlay() || room.IssuingSwords() || room.player->Working() ||
        !room.Campaign().RemoveRelic(index)) {
        return false;
    }
    room.PlayCue(Cue::RelicDiscard, PositionOf(room.deskSlots, index, *room.player));
    room.rewinds.ForgetStrike();
    room.ClearLocalizedNotice();
    room.RefreshDisplays();
    return true;
}

void Shop::PresentStarterRelics() {
    room.Campaign().OpenStarterRelics();
    if (!room.Campaign().StarterRelicPending()) {
        return;
    }
    // Sets the flag directly instead of going through PresentShop, so the shop's opening sound is
    // not played.
    presented = true;
    room.RefreshDisplays();
    PopIn(kPresentStagger);
    room.companions.starterLight = &room.Owner().GetOrAddComponent<RodedStarterRelicLight>();
    room.companions.starterLight->Begin(room);
}

void Shop::EndStarterRelicPresentation() {
    if (room.companions.starterLight) {
        room.companions.starterLight->Clear();
    }
    room.targeting.Clear();
    room.companions.selection->Select(nullptr);
    room.RefreshDisplays();
}

}  // namespace Quorvane

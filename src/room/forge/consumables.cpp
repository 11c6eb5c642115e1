/*
 * Turns key presses at the anvil into choosing and using consumables. `UpdateInput` leads to
 * `Select`, `CycleUse` or `UseSelectedConsumable`, and what can be chosen comes from `OwnedUses`,
 * which refills one shared list from the item data and the campaign's counts. The choice is kept
 * as an id and not as a place in that list, so it survives items coming and going.
 */
#include "room/forge/consumables.h"

#include "engine/input/input.h"
#include "model/rules/economy.h"
#include "model/run/consumable_rules.h"
#include "platform/balance_telemetry.h"
#include "room/controls.h"
#include "room/room.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Cue = OrnakRodedAudio::Cue;

// A key's place in the table is a place in the owned list, not a fixed item: with three kinds
// owned, only the first three keys select anything, and they shift when one runs out.
struct UseKey {
    Key key;
    std::string_view label;
};

// clang-format off
constexpr std::array<UseKey, 12> kUseKeys{{
    {Key::Digit1, "1"}, {Key::Digit2, "2"}, {Key::Digit3, "3"}, {Key::Digit4, "4"},
    {Key::Digit5, "5"}, {Key::Digit6, "6"}, {Key::Digit7, "7"}, {Key::Digit8, "8"},
    {Key::Digit9, "9"}, {Key::Digit0, "0"}, {Key::Minus, "−"},  {Key::Equals, "="},
}};
// clang-format on

}  // namespace

std::optional<Cue> Consumables::CueOf(std::string_view id) {
    const RodedConsumableRule* rule = RodedConsumables::Find(id);
    return rule ? OrnakRodedAudio::CueNamed(rule->cue) : std::nullopt;
}

bool Consumables::Visible() const {
    return room.player->Working() && room.InPlay() && !room.RunComplete() && !PlayGates::MenuOpen();
}

std::span<const RodedItemDefinition* const> Consumables::OwnedUses() const {
    ownedUses.clear();
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        if (RodedCampaign::IsRodedUse(item.id) && room.Campaign().Uses(item.id) > 0) {
            ownedUses.push_back(&item);
        }
    }
    return ownedUses;
}

const RodedItemDefinition* Consumables::SelectedConsumable() const {
    const auto owned = OwnedUses();
    const auto chosen = std::ranges::find(owned, selectedUse, &RodedItemDefinition::id);
    if (chosen != owned.end()) {
        return *chosen;
    }
    // The fallback does not overwrite `selectedUse`, so a chosen item that ran out is the chosen
    // one again as soon as it is owned again.
    return owned.empty() ? nullptr : owned.front();
}

std::string_view Consumables::KeyLabel(std::size_t index) {
    return index < kUseKeys.size() ? kUseKeys[index].label : "";
}

const std::string& Consumables::ConsumableState() const {
    armedUseNames.clear();
    const OrnakSword* sword = room.OnAnvil();
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        const RodedItemDefinition* item = RodedEconomy::Item(rule.id);
        // `arms` points to a member of the sword's effects. Rules without one are passed over, and
        // with no sword on the anvil the text stays empty.
        if (item && sword && rule.use.arms && sword->effects.*rule.use.arms) {
            armedUseNames.append(armedUseNames.empty() ? "" : "   ·   ").append(item->LocalizedName());
        }
    }
    return armedUseNames;
}

void Consumables::UpdateInput() {
    if (!Visible() || !room.player->Captured()) {
        return;
    }
    // Selection comes before cycling and use, so a digit and the use key pressed in the same frame
    // use the newly selected item.
    const auto owned = OwnedUses();
    for (std::size_t i = 0; i < std::min(owned.size(), kUseKeys.size()); ++i) {
        if (Input::Pressed(kUseKeys[i].key)) {
            Select(owned[i]->id);
        }
    }
    if (Pressed(Control::PreviousUse)) {
        CycleUse(-1);
    }
    if (Pressed(Control::NextUse)) {
        CycleUse(1);
    }
    if (Pressed(Control::Use)) {
        UseSelectedConsumable();
    }
}

void Consumables::CycleUse(int step) {
    if (const RodedItemDefinition* selected = SelectedConsumable()) {
        // `SelectedConsumable` has just refilled `ownedUses` and returned one of its entries, so
        // the search finds it.
        const auto index = std::ranges::find(ownedUses, selected) - ownedUses.begin();
        // Adding the size keeps the remainder from going negative: with three owned, stepping back
        // from 0 gives (0 - 1 + 3) % 3, which is 2.
        Select(ownedUses[(index + step + std::ssize(ownedUses)) % std::ssize(ownedUses)]->id);
    }
}

bool Consumables::UseSelectedConsumable() {
    const RodedItemDefinition* item = SelectedConsumable();
    OrnakSword* sword = room.OnAnvil();
    if (room.Busy() || !item || (item->id == "ward" && !sword)) {
        return false;
    }
    // Makes a fallback choice the real one, so the selection stays on this item while it lasts.
    Select(item->id);
    // Leaves before `ForgetStrike` below, because a rewind needs the very blow that the other
    // consumables give up.
    if (item->id == "rewind") {
        return room.rewinds.RewindStrike();
    }
    // A refusal returns before the sound, the telemetry and `ForgetStrike`, so the last blow can
    // still be taken back after it.
    if (const Refusal refusal =
            room.Campaign().UseConsumable(item->id, sword, *room.enhancementBalance, room.InFever())) {
        return room.Refuse(*refusal);
    }
    if (const std::optional<Cue> cue = CueOf(item->id)) {
        room.PlayCue(*cue, room.anvilSocket->Position());
    }
    room.companions.telemetry->Used();
    room.rewinds.ForgetStrike();
    if (sword) {
        sword->SyncAppearance();
    }
    room.RefreshDisplays();
    return true;
}

}  // namespace Quorvane

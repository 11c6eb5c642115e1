/*
 * Keeps the swords offered today, the rests under them and the running total. `Deliver` starts
 * `TributeMotion`, which flies the held sword to a free rest; `Lay` then lists it, and
 * `CountSword` adds its value and takes one order away. The list also decides which rests are
 * taken, so a rest is chosen before its sword is laid. `TakeBack` and `Unwind` remove a sword
 * again, and `BeginDay` empties the list and reads the new quota and supply from the campaign.
 */
#include "room/day/tribute_table.h"

#include "dragon/dragon_tribute.h"
#include "dragon/tribute/tribute_gate.h"
#include "dragon/tribute/tribute_layout.h"
#include "engine/scene/scene_object.h"
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "room/room.h"

namespace Quorvane {
namespace {

constexpr Flight kOffering{0.42f, 0.1f};
constexpr float kStackHeight = 0.045f;
constexpr float kReceiptSeconds = 3;

constexpr std::string_view kNothingToOffer = "ui.9af090ab2e";

}  // namespace

bool TributeTable::IsOffered(const OrnakSword& sword) const {
    return std::ranges::any_of(offered, [&](Handle<OrnakSword> each) { return each == &sword; });
}

bool TributeTable::Deliver() {
    if (!room.Idle()) {
        return false;
    }
    if (!room.Held()) {
        return room.Decline(kNothingToOffer);
    }
    room.Run(TributeMotion(room.Held()));
    return true;
}

Routine TributeTable::TributeMotion(Handle<OrnakSword> sword) {
    room.Lock(true);
    room.carrying.Release(OrnakSword::Place::Tribute);
    const Handle rest = &FreeTributeRest();
    // The rest is moved to its final pose before the flight, since it is the flight's target.
    FitTributeRest(*sword, *rest);
    co_await Move(&sword->GetTransform(), rest, kOffering);
    Lay(*sword, *rest);
    // Counted only on arrival, and before the notice below, which shows the new number of swords
    // and the new total.
    CountSword(sword->value);

    RodedCampaign& run = room.Campaign();
    // Both grades rise here. `TakeBack` works out the round's grade afresh but leaves the run's
    // highest as it stands.
    run.highestOfferedGrade = std::max(run.highestOfferedGrade, sword->grade);
    run.roundOfferedGrade = std::max(run.roundOfferedGrade, sword->grade);
    room.PlayCue(OrnakRodedAudio::Cue::SwordSet, rest->Position());
    room.Lock(false);
    room.RefreshDisplays();
    room.Notify(
        RodedLocalization::F("template.tribute_offer", offered.size(), RodedEnhancementBalance::Money(delivered)),
        kReceiptSeconds);
}

void TributeTable::TakeBack(OrnakSword& sword) {
    if (std::erase(offered, &sword) == 0) {
        return;
    }
    // The floor keeps the total from going below zero through rounding, or if the sword's value
    // has grown since it was counted.
    delivered = std::max(0.0, delivered - sword.value);
    ordersLeft = RodedEconomy::Increment(ordersLeft);
    int& highest = room.Campaign().roundOfferedGrade;
    // A maximum cannot be undone by subtraction, so it is found again among what is left: with
    // grades 5, 8 and 6, taking back the 8 gives 6. Broken swords do not count, and an empty table
    // gives 0.
    highest = 0;
    for (const Handle<OrnakSword> other : offered) {
        if (other && !other->broken) {
            highest = std::max(highest, other->grade);
        }
    }
}

void TributeTable::CountSword(double value) {
    delivered += value;
    // Stops at zero: 3 becomes 2, 1 becomes 0, and 0 stays 0.
    ordersLeft = std::max(1, ordersLeft) - 1;
}

void TributeTable::LayScrap(OrnakSword& sword) {
    // Worthless scrap is hidden without being listed, so it takes up no rest. Scrap of some worth
    // is laid, but its value is not added here; that is left to `CountSword`.
    if (sword.value <= 0) {
        sword.Owner().SetActive(false);
        return;
    }
    Transform& rest = FreeTributeRest();
    sword.BuildScrap();
    FitTributeRest(sword, rest);
    Lay(sword, rest);
}

// The totals are put back from the caller's values and not subtracted, so this also works for a
// sword that was counted without being listed.
void TributeTable::Unwind(OrnakSword& sword, double deliveredBefore, int ordersBefore) {
    std::erase(offered, &sword);
    delivered = deliveredBefore;
    ordersLeft = ordersBefore;
}

void TributeTable::RestoreOffered(OrnakSword& sword) {
    Transform& rest = FreeTributeRest();
    // The rest goes to the sword first; `Lay` then zeroes the sword's local pose, which leaves it
    // where it already was. The totals are not touched.
    rest.SetPose(sword.GetTransform().GetPose());
    Lay(sword, rest);
}

void TributeTable::BeginDay() {
    offered.clear();
    for (const Handle<Transform> rest : std::exchange(extraTributeRests, {})) {
        DestroyOwner(rest.Get());
    }
    quota = room.Campaign().Quota();
    delivered = 0;
    ordersLeft = room.Campaign().SwordSupply();
}

void TributeTable::Lay(OrnakSword& sword, Transform& rest) {
    sword.SetPlace(OrnakSword::Place::Tribute, &rest);
    sword.GetTransform().SetLocalPose({});
    offered.emplace_back(&sword);
}

// Beyond the authored rests come layers of new ones, each above the last.
Transform& TributeTable::TributeRest(std::size_t index) {
    const std::vector<Handle<Transform>>& authored = room.tributeRestSlots;
    // An empty list would also make the division and the remainder below divide by zero.
    if (authored.empty()) {
        throw std::logic_error("The room has no tribute rests.");
    }
    // Makes each missing rest up to `index`. With three authored rests, index 7 is in layer 2
    // above authored rest 1, so it lies 0.09 higher than that one; 3 to 6 are made on the way if
    // they are not there yet.
    while (index >= authored.size() + extraTributeRests.size()) {
        const std::size_t next = authored.size() + extraTributeRests.size();
        const std::size_t layer = next / authored.size();
        const Transform& base = *authored[next % authored.size()];
        Transform& rest = CreateObject("Stacked tribute rest", base.Parent()).GetTransform();
        rest.SetPose({base.Position() + kUp * static_cast<float>(layer) * kStackHeight, base.Rotation()});
        extraTributeRests.emplace_back(&rest);
    }
    return index < authored.size() ? *authored[index] : *extraTributeRests[index - authored.size()];
}

Transform& TributeTable::FreeTributeRest() {
    // The loop needs no bound: a listed sword has one parent and so blocks at most one rest, and
    // `TributeRest` makes new ones on demand.
    for (std::size_t index = 0;; ++index) {
        Transform& rest = TributeRest(index);
        const auto liesOnIt = [&](Handle<OrnakSword> sword) {
            return sword && sword->GetTransform().Parent() == &rest;
        };
        if (std::ranges::none_of(offered, liesOnIt)) {
            return rest;
        }
    }
}

void TributeTable::FitTributeRest(const OrnakSword& sword, Transform& rest) const {
    if (!room.dragon) {
        return;
    }
    const Transform& frame = room.dragon->GetTransform();
    std::vector<Bounds> occupied;
    for (const Handle<OrnakSword> other : offered) {
        if (other && other != &sword) {
            occupied.push_back(RodedTributeGate::InWindow(*other, frame, true));
        }
    }
    const Quaternion lying = Quaternion::Euler(90, frame.Rotation().EulerAngles().y - 90, 0);
    const Bounds body = RodedTributeGate::BoundsAt(sword, frame, lying, true);
    // The layout picks a spot for the middle of the sword's bounds, which need not be the sword's
    // origin. Subtracting the centre corrects for that: a spot at x 0.5 with a centre at 0.1 puts
    // the origin at 0.4.
    rest.SetPose({frame.PointToWorld(RodedTributeLayout::Place(body.Size(), occupied) - body.center), lying});
}

}  // namespace Quorvane

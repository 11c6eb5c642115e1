/*
 * Creates the workshop's swords, keeps the list of them and destroys them. Make only builds a
 * sword in the scene; it counts as stock, and its serial as taken, once Add has appended it.
 * Discard takes a sword out of both list and scene, and KeepOnly uses it to drop what a new list
 * leaves out.
 */
#include "room/sword_stock.h"

#include "engine/scene/template.h"
#include "model/rules/economy.h"
#include "model/rules/sword_value.h"
#include "room/room.h"
#include "sword/sword.h"

namespace Quorvane {

OrnakSword& SwordStock::Make(std::string name, const Pose& pose, int serial, const SwordLineage& lineage) const {
    SceneObject& object = Instantiate(*room.swordTemplate, pose);
    object.SetName(std::move(name));
    const Handle sword = object.GetComponent<OrnakSword>();
    sword->Initialize(serial, room.sound.Get(), room.enhancementBalance.get(), lineage);
    return *sword;
}

void SwordStock::Add(OrnakSword& sword) {
    ApplyPassHeatToSword(sword);
    swords.emplace_back(&sword);
}

void SwordStock::Discard(OrnakSword& sword) {
    std::erase(swords, &sword);
    sword.Owner().SetActive(false);
    DestroyOwner(&sword);
}

void SwordStock::KeepOnly(std::vector<Handle<OrnakSword>> kept) {
    // The new list is installed before the old one is walked, so Discard erases from the new list
    // and never disturbs this loop. From A, B, C with C, A kept, only B is discarded.
    for (const Handle<OrnakSword> sword : std::exchange(swords, std::move(kept))) {
        if (sword && std::ranges::count(swords, sword) == 0) {
            Discard(*sword);
        }
    }
}

int SwordStock::NextSwordSerial() const {
    int serial = 1;
    // Fills gaps: serials 1, 2 and 4 give 3, and an empty stock gives 1. Empty handles are passed
    // over.
    while (std::ranges::any_of(swords, [&](Handle<OrnakSword> sword) { return sword && sword->serial == serial; })) {
        ++serial;
    }
    return serial;
}

void SwordStock::GrantGrade(OrnakSword& sword, int grade) const {
    // The grades come from the saved run, where a hand-edited file can hold any number.
    sword.grade = std::clamp(grade, 0, RodedEconomy::GradeCap(*room.enhancementBalance));
    // Follows the clamp, so that the value is worked out from the grade the sword really has.
    RodedEconomy::RefreshValue(sword, room.Campaign(), *room.enhancementBalance);
    sword.SyncAppearance();
}

void SwordStock::ApplyPassHeatToSword(OrnakSword& sword) const {
    sword.ApplyPassHeating(room.Campaign().HasAdPass());
}

}  // namespace Quorvane

/*
 * Answers questions about the room from its handles and its run. Fever is read from the sword on
 * the anvil, and a relic's glow finds its desk slot through the run's list.
 */
#include "workshop/workshop.h"

#include "engine/core/time.h"
#include "localization/localization.h"
#include "model/rules/fever.h"
#include "model/run/campaign.h"
#include "sword/sword.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"

namespace Quorvane {

const std::string& Workshop::StartLabel() {
    return RodedLocalization::T("menu2.startGame");
}

bool Workshop::InFever() const {
    // With no sword on the anvil there is no fever.
    return OnAnvil() && RodedReworkRules::Fever(OnAnvil()->effects, Time::Now());
}

void Workshop::PulseRelic(std::string_view id) const {
    const std::vector<RodedRelic>& relics = Campaign().relics;
    for (const Handle<OrnakItemSlot> slot : deskSlots) {
        // A slot's index may lie past the relics owned: with three relics, index 3 is an empty
        // place. The range is therefore checked before the lookup.
        if (slot && !id.empty() && slot->index < std::ssize(relics) && relics[slot->index].id == id) {
            slot->Pulse();
        }
    }
}

WorkCamera Workshop::GetWorkCamera() const {
    return {player->workEyeOffset, player->workLookPitch, player->workFieldOfView};
}

void Workshop::SetWorkCamera(const WorkCamera& camera) {
    // The player may have gone first when the scene is torn down.
    if (player) {
        player->workEyeOffset = camera.eyeOffset;
        player->workLookPitch = camera.lookPitch;
        player->workFieldOfView = camera.fieldOfView;
    }
}

}  // namespace Quorvane

#pragma once

#include "dragon/dragon_tribute.h"
#include "dragon/judgement/dragon_tail_death.h"
#include "engine/scene/scene_object.h"
#include "harness/player.h"

namespace Testing {

inline Quorvane::RodedDragonTribute& Dragon() {
    return *Engine::FindComponent<Quorvane::RodedDragonTribute>();
}

/// Until the dragon, or its final judgement, has reached that step.
inline void WaitForStage(Player& player, std::string_view stage) {
    const Quorvane::RodedDragonTribute& dragon = Dragon();
    player.WaitUntil([&] { return dragon.Stage() == stage || dragon.TailDeath().Stage() == stage; }, stage);
}

/// Unlike `Player::EndDay`, this returns as soon as the bell has been pressed.
inline void RingBell(Player& player) {
    player.Approach(Player::Station::Bell);
    player.Interact();
}

/// Lays a sword on the rest that is worth the whole day's quota. An oversize one is too thick to pass the bars.
Quorvane::OrnakSword& OfferTribute(Player& player, bool oversize = false);

}  // namespace Testing

/*
 * Gives each entity a slot and generation while it lives, reusing freed slots before growing the
 * table.
 */
#include "engine/core/handle.h"

namespace Engine {

// Never destroyed before an entity: constant-initialised statics outlive all others.
constinit std::vector<Entity::Slot> Entity::slots;
constinit std::vector<std::uint32_t> Entity::freeSlots;

Entity::Entity() {
    if (freeSlots.empty()) {
        id.slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        id.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    id.generation = slots[id.slot].generation;
    slots[id.slot].entity = this;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // Retiring raises the generation, so a second call, as from the destructor, finds nothing and
    // cannot free the slot twice.
    if (Lookup(id) == this) {
        slots[id.slot] = {nullptr, id.generation + 1};
        freeSlots.push_back(id.slot);
    }
}

}  // namespace Engine

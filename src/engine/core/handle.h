#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

/// Names one entity for good: a slot may be reused, but never with the same generation.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

/// Something a `Handle` can point at: a scene object or a component. Main thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id; }

    static Entity* Lookup(EntityId wanted) {
        return wanted.slot < slots.size() && slots[wanted.slot].generation == wanted.generation
                   ? slots[wanted.slot].entity
                   : nullptr;
    }

protected:
    Entity();

    /// Makes every handle read as absent, ahead of the destructors.
    void Retire();

private:
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };

    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;

    EntityId id;
};

/// Thrown when an absent handle is followed. Like any exception, it ends only the callback or routine that did so.
class AbsentHandle : public std::logic_error {
public:
    AbsentHandle() : std::logic_error("An absent handle was followed.") {}
};

/// A weak reference that reads as absent once its target is destroyed. Keep handles across frames; a pointer or a
/// reference is good until the end of the frame. A handle keeps its identity after its target is gone, so it can be a
/// map key: test for absence with `!handle`, never by comparing it with an empty one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Handle(Pointer target) : id(target ? target->Id() : EntityId{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(Handle<U> other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(Entity::Lookup(id)); }
    explicit operator bool() const { return Entity::Lookup(id) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            throw AbsentHandle();
        }
        return *target;
    }

    EntityId Id() const { return id; }

    /// For cloning: `id` must name a `T`.
    static Handle FromId(EntityId id) {
        Handle handle;
        handle.id = id;
        return handle;
    }

    auto operator<=>(const Handle&) const = default;
    bool operator==(const Handle&) const = default;
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    EntityId id;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(Engine::Handle<T> handle) const noexcept {
        return std::uint64_t{handle.Id().generation} << 32 | handle.Id().slot;
    }
};

#pragma once

namespace Engine {

/// As a base class, it lists every living `T` in order of construction, so that drawing need not search the scene.
template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    /// Visits those that are active and enabled. `visit` may make more, but must not free any.
    template <class Visit>
    static void ForEachEnabled(Visit&& visit) {
        for (Roster* entry = first; entry; entry = entry->next) {
            if (T& component = static_cast<T&>(*entry); component.ActiveAndEnabled()) {
                visit(component);
            }
        }
    }

protected:
    Roster() : previous(last) {
        (last ? last->next : first) = this;
        last = this;
    }

    ~Roster() {
        (previous ? previous->next : first) = next;
        (next ? next->previous : last) = previous;
    }

private:
    static inline Roster* first = nullptr;
    static inline Roster* last = nullptr;

    Roster* previous;
    Roster* next = nullptr;
};

}  // namespace Engine

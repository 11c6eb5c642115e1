#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Keeps a listener subscribed. Hold it as a member: the subscription ends when it is destroyed or replaced.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void End() { listener.reset(); }
    explicit operator bool() const { return listener != nullptr; }

private:
    std::shared_ptr<void> listener;
};

/// Calls its listeners in order of subscription. They may subscribe, unsubscribe and raise the event again: one that is
/// added meanwhile waits for the next time, and one that is removed is not called. An exception reaches the raiser.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Listener listener) {
        auto held = std::make_shared<Listener>(std::move(listener));
        auto grown = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*grown, [](const auto& entry) { return entry.expired(); });
        grown->push_back(held);
        listeners = std::move(grown);
        return Subscription(std::move(held));
    }

    void Raise(Args... args) const {
        // Subscribing replaces the list, so holding on to this one is as good as a copy and allocates nothing.
        const std::shared_ptr<const List> current = listeners;
        if (!current) {
            return;
        }
        for (const auto& entry : *current) {
            if (const auto listener = entry.lock()) {
                (*listener)(args...);
            }
        }
    }

    /// Drops every listener.
    void Clear() { listeners.reset(); }

private:
    using List = std::vector<std::weak_ptr<Listener>>;

    std::shared_ptr<const List> listeners;
};

}  // namespace Engine

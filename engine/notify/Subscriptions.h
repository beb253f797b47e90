#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"

namespace Engine {

// The listeners one owner added, each with the way to take it back. Every component has one,
// which its world clears right after the component's when-disabled hook: a component subscribes
// when enabled and never unsubscribes by hand. Destroying the list takes nothing back, because a
// world going away outlives the notifications it would reach.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    // A notification that outlives every subscriber (the input, the runtime's quitting).
    template <class... Args, class Listener>
    void Listen(Notification<Args...>& notification, Listener&& listener) {
        const auto id = notification.Subscribe(std::forward<Listener>(listener));
        Add([&notification, id] { notification.Unsubscribe(id); });
    }
    // A notification of another object (a button, a manager): taken back only while that object
    // still exists.
    template <class... Args, class Listener>
    void Listen(Notification<Args...>& notification, Listener&& listener, Object& source) {
        const auto id = notification.Subscribe(std::forward<Listener>(listener));
        Add([&notification, id, alive = Handle<Object>(source)] {
            if (alive) notification.Unsubscribe(id);
        });
    }
    // Any other kind of listening: `takeBack` undoes it.
    void Add(std::function<void()> takeBack) { m_takeBacks.push_back(std::move(takeBack)); }

    // Takes every listener back, the last added first.
    void Clear() {
        auto takeBacks = std::move(m_takeBacks);
        m_takeBacks.clear();
        for (auto it = takeBacks.rbegin(); it != takeBacks.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> m_takeBacks;
};

}  // namespace Engine

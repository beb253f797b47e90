#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A list of listeners told in subscription order. Components subscribe when enabled and
// unsubscribe with the returned id when disabled. A listener may subscribe or unsubscribe
// (itself or others) while being told: those told are the ones subscribed when Raise began,
// minus any unsubscribed since.
template <class... Args>
class Notification {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::size_t;

    ListenerId Subscribe(Listener listener) {
        const ListenerId id = m_nextId++;
        m_listeners.push_back({id, std::move(listener)});
        return id;
    }
    void Unsubscribe(ListenerId id) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if (it->id != id) continue;
            m_listeners.erase(it);
            return;
        }
    }
    void UnsubscribeAll() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty(); }

    void Raise(Args... args) const {
        if (m_listeners.empty()) return;
        if (m_raising) {  // told again from a listener: that raise needs a copy of its own
            const auto snapshot = m_listeners;
            Tell(snapshot, args...);
            return;
        }
        // The outermost raise tells from a kept copy, so that one every frame allocates nothing
        // for the list; the copy lets go of the listeners afterwards.
        struct Outermost {
            const Notification& self;
            explicit Outermost(const Notification& notification) : self(notification) {
                self.m_raising = true;
                self.m_snapshot = self.m_listeners;
            }
            ~Outermost() {
                self.m_snapshot.clear();
                self.m_raising = false;
            }
        } outermost(*this);
        Tell(m_snapshot, args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    void Tell(const std::vector<Entry>& told, Args... args) const {
        for (const auto& entry : told)
            if (IsSubscribed(entry.id)) entry.listener(args...);
    }
    bool IsSubscribed(ListenerId id) const {
        for (const auto& entry : m_listeners)
            if (entry.id == id) return true;
        return false;
    }
    std::vector<Entry> m_listeners;
    mutable std::vector<Entry> m_snapshot;  // the outermost raise's copy, empty between raises
    mutable bool m_raising = false;
    ListenerId m_nextId = 1;
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/handle/Handle.h"
#include "engine/object/Object.h"
#include "game/flow/events/EventParams.h"

namespace Tarnel::Managers {

// A listener of the event bus: an object and one of its methods taking the parameters (which
// may be null). Two listeners are the same when both the object and the method are, which is
// how a component unsubscribes what it subscribed.
class EventListener {
public:
    template <class T>
    static EventListener Bind(T& object, void (T::*method)(const EventParams*)) {
        EventListener listener;
        listener.m_object = &object;
        listener.m_type = std::type_index(typeid(T));
        static_assert(sizeof(method) == sizeof(MethodBytes), "unexpected member-function pointer size");
        std::memcpy(listener.m_method.data(), &method, sizeof(method));
        listener.m_call = [&object, method](const EventParams* params) { (object.*method)(params); };
        if constexpr (std::is_base_of_v<Engine::Object, T>) listener.m_life = Engine::Handle<Engine::Object>(object);
        listener.m_tracksLife = std::is_base_of_v<Engine::Object, T>;
        return listener;
    }

    bool operator==(const EventListener& other) const {
        return m_object == other.m_object && m_type == other.m_type && m_method == other.m_method;
    }

    // A listener whose object was destroyed without unsubscribing is never called again.
    bool Alive() const { return !m_tracksLife || static_cast<bool>(m_life); }
    void operator()(const EventParams* params) const { m_call(params); }

private:
    struct Probe {
        void Method();
    };
    using MethodBytes = std::array<unsigned char, sizeof(&Probe::Method)>;

    EventListener() = default;

    const void* m_object = nullptr;
    std::type_index m_type = std::type_index(typeid(void));
    MethodBytes m_method{};
    std::function<void(const EventParams*)> m_call;
    Engine::Handle<Engine::Object> m_life;
    bool m_tracksLife = false;
};

}  // namespace Tarnel::Managers

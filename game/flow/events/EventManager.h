#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/notify/Subscriptions.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/flow/events/EventListener.h"
#include "game/flow/events/EventParams.h"

namespace Tarnel::Managers {

// Carries string-named events from a raiser to any number of listeners, neither knowing the
// other. The level loop announces every state's start and end through it.
class EventManager : public Core::Utilities::SingletonComponent<EventManager> {
public:
    // The same listener added twice is called twice.
    static void StartListening(const std::string& eventName, const EventListener& listener);
    // Calls object.method on the event until `subscriptions` is cleared: a component's own, when
    // it is disabled.
    template <class T>
    static void Listen(Engine::Subscriptions& subscriptions, const std::string& eventName, T& object,
                       void (T::*method)(const EventParams*)) {
        Listen(subscriptions, eventName, EventListener::Bind(object, method));
    }
    // Removes the listener's last occurrence. Ignored once the manager is gone (scene teardown)
    // or for a name never listened to.
    static void StopListening(const std::string& eventName, const EventListener& listener);
    // Calls the event's listeners in the order they were added; a change made to the list during
    // the raise takes effect from the next raise. `params` may be null.
    static void TriggerEvent(const std::string& eventName, const EventParams* params = nullptr);

    void Init();
    void OnCreated() override;

private:
    using ListenerList = std::vector<EventListener>;
    static void Listen(Engine::Subscriptions& subscriptions, const std::string& eventName,
                       const EventListener& listener);
    static EventManager* Require(const std::string& what, const std::string& eventName);

    std::unique_ptr<std::unordered_map<std::string, ListenerList>> EventDictionary;
};

}  // namespace Tarnel::Managers

/*
 * Keeps a list of listeners per event name and calls them when that name is raised. Subscribing
 * through Listen also stores the matching removal in the caller's Subscriptions, so clearing those
 * undoes it. A missing manager is logged when subscribing but passes silently when unsubscribing
 * or raising.
 */
#include "game/flow/events/EventManager.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::EventManager)

namespace Tarnel::Managers {

void EventManager::OnCreated() {
    SetInstance();
    Init();
}

void EventManager::Init() {
    if (!EventDictionary) EventDictionary = std::make_unique<std::unordered_map<std::string, ListenerList>>();
}

EventManager* EventManager::Require(const std::string& what, const std::string& eventName) {
    EventManager* manager = Instance();
    if (!manager)
        Engine::Log::Get().Error("[EventManager] No EventManager is loaded; " + what + " \"" + eventName +
                                 "\" is lost.");
    return manager;
}

void EventManager::StartListening(const std::string& eventName, const EventListener& listener) {
    EventManager* manager = Require("a listener of", eventName);
    if (!manager) return;
    // Init creates the dictionary only when there is none, so repeating it here keeps existing
    // listeners.
    manager->Init();
    (*manager->EventDictionary)[eventName].push_back(listener);
}

void EventManager::Listen(Engine::Subscriptions& subscriptions, const std::string& eventName,
                          const EventListener& listener) {
    StartListening(eventName, listener);
    // The closure owns copies of the name and the listener, and StopListening finds the entry by
    // equality, so the caller's arguments need not outlive this call.
    subscriptions.Add([eventName, listener] { StopListening(eventName, listener); });
}

void EventManager::StopListening(const std::string& eventName, const EventListener& listener) {
    EventManager* manager = Instance();
    if (!manager || !manager->EventDictionary) return;
    auto entry = manager->EventDictionary->find(eventName);
    if (entry == manager->EventDictionary->end()) return;
    ListenerList& list = entry->second;
    // Searches from the back. For A, B, A the match is the final A; base() of a reverse iterator
    // points one past its element, so stepping on once first yields the forward iterator to that
    // same A.
    auto last = std::find(list.rbegin(), list.rend(), listener);
    if (last != list.rend()) list.erase(std::next(last).base());
}

void EventManager::TriggerEvent(const std::string& eventName, const EventParams* params) {
    EventManager* manager = Instance();
    if (!manager || !manager->EventDictionary) return;
    auto entry = manager->EventDictionary->find(eventName);
    if (entry == manager->EventDictionary->end() || entry->second.empty()) return;
    // A copy: listeners may subscribe or unsubscribe during the raise.
    const ListenerList listeners = entry->second;
    for (const EventListener& listener : listeners) {
        // Checked right before each call, because an earlier listener in this raise may have
        // destroyed this one's object.
        if (!listener.Alive()) continue;
        // One failing listener must not keep the others (screens, the runner) from hearing it.
        try {
            listener(params);
        } catch (const std::exception& e) {
            Engine::Log::Get().Exception(e.what(), "in a listener of the event \"" + eventName + "\"");
        }
    }
}

}  // namespace Tarnel::Managers

/*
 * Both calls fetch the publisher's analytics from the runtime's SDK at the moment of the report
 * and stamp the event with the level current then, so callers pass only what is particular to
 * their event.
 */
#include "game/ui/screens/UiAnalytics.h"

#include <optional>

#include "engine/loop/Runtime.h"
#include "game/ui/screens/LevelNumber.h"

namespace Tarnel::UI {

void UiAnalytics::Tapped(const std::string& eventName) {
    Engine::Runtime::Get().GetSdk().GetPublisherAnalytics().CustomEvent(eventName, LevelNumber::Current(),
                                                                       std::nullopt);
}

void UiAnalytics::Report(const std::string& eventName, const Engine::ParameterSet& parameters) {
    Engine::Runtime::Get().GetSdk().GetPublisherAnalytics().CustomEvent(eventName, LevelNumber::Current(), parameters);
}

}  // namespace Tarnel::UI

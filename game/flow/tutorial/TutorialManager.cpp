/*
 * Turns requests to show or hide a tutorial into events that carry its id, so the caller needs no
 * link to the hints themselves.
 */
#include "game/flow/tutorial/TutorialManager.h"

#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::TutorialManager)

namespace Tarnel::Managers {

namespace {
void AnnounceTutorial(const char* eventName, const std::string& id) {
    // The parameters live only for this call, so a listener must not keep the pointer.
    const EventParams params{{"id", id}};
    EventManager::TriggerEvent(eventName, &params);
}
}  // namespace

void TutorialManager::ShowTutorial(const std::string& id) { AnnounceTutorial(EventNames::kOnTutorialShow, id); }
void TutorialManager::HideTutorial(const std::string& id) { AnnounceTutorial(EventNames::kOnTutorialHide, id); }

}  // namespace Tarnel::Managers

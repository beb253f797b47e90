/*
 * Filters the tutorial show and hide events by id, so that many hints can listen to the same two
 * events and only those addressed react. The base class does the actual showing and hiding.
 */
#include "game/ui/tutorial/TutorialObject.h"

#include <any>
#include <string>

#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::TutorialObject)

namespace Tarnel::UI {

void TutorialObject::Setup() {
    Tutorial::Setup();
    // Show and Hide also have inherited overloads, so the cast picks the one that takes event
    // parameters.
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kOnTutorialShow, *this,
                                   static_cast<void (TutorialObject::*)(const Managers::EventParams*)>(&TutorialObject::Show));
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kOnTutorialHide, *this,
                                   static_cast<void (TutorialObject::*)(const Managers::EventParams*)>(&TutorialObject::Hide));
}

bool TutorialObject::IsMine(const Managers::EventParams* _params) const {
    if (!_params) return false;
    const auto found = _params->find("id");
    if (found == _params->end()) return false;
    // Given a pointer, any_cast returns null on a type mismatch instead of throwing. The stored
    // type must be exactly std::string: a const char* with the same text does not match.
    const auto* id = std::any_cast<std::string>(&found->second);
    return id && *id == m_Id;
}

void TutorialObject::Show(const Managers::EventParams* _params) {
    if (IsMine(_params)) Tutorial::Show();
}

void TutorialObject::Hide(const Managers::EventParams* _params) {
    if (IsMine(_params)) Tutorial::Hide();
}

}  // namespace Tarnel::UI

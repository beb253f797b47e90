#include "game/flow/tutorial/TutorialCue.h"

#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/ui/screens/LevelNumber.h"
#include "game/flow/tutorial/TutorialManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::TutorialCue)

namespace Tarnel::Managers {

void TutorialCue::OnEnabled() {
    if (!m_ShowOn.empty()) EventManager::Listen(m_subscriptions, m_ShowOn, *this, &TutorialCue::OnShowOn);
    if (!m_HideOn.empty()) EventManager::Listen(m_subscriptions, m_HideOn, *this, &TutorialCue::OnHideOn);
}

void TutorialCue::OnShowOn(const EventParams*) {
    auto* tutorials = TutorialManager::Instance();
    if (tutorials && UI::LevelNumber::Current() <= m_LastLevel) tutorials->ShowTutorial(m_Id);
}

// Hides also past m_LastLevel: a hint left up by a skipped step never stays on screen.
void TutorialCue::OnHideOn(const EventParams*) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->HideTutorial(m_Id);
}

}  // namespace Tarnel::Managers

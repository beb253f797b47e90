#include "game/flow/tutorial/TutorialCue.h"

#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"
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
    if (!tutorials || UI::LevelNumber::Current() > m_LastLevel) return;
    StopRoutine(m_pendingShow);
    m_pendingShow = 0;
    if (m_AfterCamera)
        m_pendingShow = StartRoutine(ShowAfterTheCamera());
    else
        tutorials->ShowTutorial(m_Id);
}

// Hides also past m_LastLevel: a hint left up by a skipped step never stays on screen.
void TutorialCue::OnHideOn(const EventParams*) {
    StopRoutine(m_pendingShow);
    m_pendingShow = 0;
    if (auto* tutorials = TutorialManager::Instance()) tutorials->HideTutorial(m_Id);
}

Engine::Routine TutorialCue::ShowAfterTheCamera() {
    // The brain takes up a new level's camera at the end of a frame: give it that frame first.
    co_await Engine::NextFrame{};
    co_await Engine::WaitUntil{&GameManager::IsCameraSettled};
    m_pendingShow = 0;
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ShowTutorial(m_Id);
}

}  // namespace Tarnel::Managers

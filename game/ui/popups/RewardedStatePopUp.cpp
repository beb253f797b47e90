/*
 * Switches a notice on and, by adding up frame time, off again once its delay has passed; Show
 * restarts the count, so calling it while the notice is visible prolongs its stay.
 */
#include "game/ui/popups/RewardedStatePopUp.h"

#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::RewardedStatePopUp)

namespace Tarnel::UI {

void RewardedStatePopUp::Show() {
    m_Time = 0.0f;
    if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(true);
}

void RewardedStatePopUp::Hide() {
    if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(false);
}

void RewardedStatePopUp::OnFrame() {
    m_Time += GetWorld().GetTime().Delta();
    if (m_Time >= m_HideDelay) Hide();
}

}  // namespace Tarnel::UI

/*
 * Turns a press into a spin of the slot machine found among the button's parents.
 */
#include "game/slots/SpinButton.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "game/slots/SlotGateController.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::SpinButton)

namespace Tarnel::Game {

void SpinButton::Press() {
    // Plays before the machine is looked up, so a button without one still reacts.
    if (m_PressFeedbacks) m_PressFeedbacks->Play();
    auto* machine = GetSceneObject().GetComponentInParent<Controller::SlotGateController>();
    if (!machine) {
        Engine::Log::Get().Warning("spin button '" + ObjectName() + "' is not inside a slot machine; it spins nothing");
        return;
    }
    machine->Spin();
}

}  // namespace Tarnel::Game

/*
 * Tints every material of the object's renderer each frame with a gradient colour picked by a sine
 * of game time; without a renderer at start it does nothing.
 */
#include "game/slots/JackpotLight.h"

#include <cmath>

#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::JackpotLight)

namespace Tarnel::Game {

void JackpotLight::OnStart() { m_Renderer = GetSceneObject().GetComponent<Engine::Renderer>(); }

void JackpotLight::OnFrame() {
    if (!m_Renderer) return;
    const auto time = static_cast<float>(GetWorld().GetTime().GameTime());
    // At m_AnimSpeed 1 the sine repeats about every 6.28 s, at 2 about every 3.14 s.
    const Engine::Color c = m_Gradient.Evaluate(std::sin(time * m_AnimSpeed));
    for (Engine::Material* material : m_Renderer->Materials()) material->SetMainColor(c);
}

}  // namespace Tarnel::Game

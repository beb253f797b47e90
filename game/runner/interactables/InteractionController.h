#pragma once

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>
#include <optional>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"

namespace Engine {
class BoxCollider;
class SceneObject;
}  // namespace Engine

namespace Tarnel::Game {

// On the runner: reacts to the special trigger volumes of the track by their tag (the mud's
// entry and exit, the spin pad, the solo run and the boss finish), and only while the game is
// playing. A fast runner can step over a thin volume between two physics steps, where the
// step never sees the two touch; before each step the body's motion since the last one is swept,
// and a volume it crossed without touching at either end is handled as if entered.
class InteractionController : public Engine::Component {
public:
    void OnEnabled() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(InteractionController, (Engine::Component), (), (), ())

private:
    void React(const Engine::SceneObject& volume);
    // The runner's body: the trigger box tagged "Player" on the runner or below it.
    Engine::BoxCollider* Body();
    void SweepSinceLastStep(Engine::BoxCollider& body);

    Engine::Handle<Engine::BoxCollider> m_body;
    std::optional<glm::vec3> m_lastStepCenter;  // the body's centre at the last physics step
};

}  // namespace Tarnel::Game

#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "game/flow/events/EventParams.h"

namespace Tarnel::Game {

// A figure beside the track that carries, sits, points or rests while the level plays and idles
// otherwise. Its animator has one trigger per state name plus "Idle".
class TransporterStickman : public Engine::Component {
public:
    enum class State : std::int32_t { Carry1 = 0, Carry2 = 1, Sit = 2, Pointing = 3, Rest = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(State, Carry1, Carry2, Sit, Pointing, Rest)

    State m_State = State::Carry2;
    ENGINE_NOTE(TransporterStickman, m_State, "what the figure does while the level plays", "")
    Engine::Handle<Engine::Animator> m_Animator;

    // The trigger of its state: its name.
    static std::string TriggerOf(State _state);
    // The trigger it fires when play is not on: carriers put their load down ("Idle"), the others
    // keep what they do.
    static std::string IdleTriggerOf(State _state);

    void OnCreated() override;
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(TransporterStickman, (Engine::Component), (m_State, m_Animator), (), ())

private:
    void Fire(const std::string& _trigger);
    void OnPlayStart(const Managers::EventParams*) { Fire(TriggerOf(m_State)); }
    void OnPlayEnd(const Managers::EventParams*) { Fire(IdleTriggerOf(m_State)); }
};

}  // namespace Tarnel::Game

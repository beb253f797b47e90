/*
 * Fires an animator trigger once on creation and again whenever play starts or ends, choosing it
 * from m_State and whether play is on. Carry2 fires "Carry2" in play and "Idle" outside it, while
 * Sit fires "Sit" both times.
 */
#include "game/props/TransporterStickman.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::TransporterStickman)

namespace Tarnel::Game {

// The enumerator names are the trigger names, so renaming one means renaming the animator's
// trigger too. A value with no enumerator gives "Idle".
std::string TransporterStickman::TriggerOf(State _state) { return boost::describe::enum_to_string(_state, "Idle"); }

std::string TransporterStickman::IdleTriggerOf(State _state) {
    return _state == State::Carry1 || _state == State::Carry2 ? "Idle" : TriggerOf(_state);
}

void TransporterStickman::OnCreated() {
    // The figure may be created after play has started, so the present state is asked for instead
    // of waiting for an event.
    Fire(Managers::GameManager::IsPlaying() ? TriggerOf(m_State) : IdleTriggerOf(m_State));
}

void TransporterStickman::OnEnabled() {
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kPlayStart, *this,
                                   &TransporterStickman::OnPlayStart);
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kPlayEnd, *this,
                                   &TransporterStickman::OnPlayEnd);
}

void TransporterStickman::Fire(const std::string& _trigger) {
    if (Engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(_trigger);
}

}  // namespace Tarnel::Game

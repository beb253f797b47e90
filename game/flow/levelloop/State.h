#pragma once

#include <boost/describe/class.hpp>

#include "engine/data/DataAsset.h"
#include "engine/handle/Handle.h"
#include "engine/routine/Routine.h"
#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::Core::LevelLoop {

// One state of the level loop's ring. Its asset name is significant: code finds the state by
// it, the loop raises its name followed by "Start" and "End", and it tags the log when the
// action is missing.
class State : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    Engine::Handle<StateAction> m_Action;
    Engine::Handle<State> m_NextState;  // rewritten at run time by some actions
    float m_StartDelay = 0.0f;          // seconds; no wait when 0 or less
    float m_EndDelay = 0.0f;

    // Runs the action to its end; without an action, logs the fault and lets one frame pass so
    // the loop moves on.
    Engine::Routine DoAction();
    // Resets the action; a state without one logs the fault instead of failing.
    void Reset();
    static bool MustBeNotNull(const Engine::Object* _obj) { return _obj != nullptr; }

    BOOST_DESCRIBE_CLASS(State, (Engine::DataAsset), (m_Action, m_NextState, m_StartDelay, m_EndDelay), (), ())
};

}  // namespace Tarnel::Core::LevelLoop

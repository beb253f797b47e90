#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/TextLabel.h"

// One level of the stage bar: its number and one look per state, of which only the state's shows.
class StageBarItem : public Engine::Component {
public:
    enum class State : std::int32_t { Current = 0, Done = 1, Next = 2, Chest = 3, CurrentChest = 4, Bonus = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(State, Current, Done, Next, Chest, CurrentChest, Bonus)

    State m_State = State::Current;
    Engine::Handle<Engine::SceneObject> m_LockedState;  // the look of a level still to come
    Engine::Handle<Engine::SceneObject> m_CurrentState;
    Engine::Handle<Engine::SceneObject> m_DoneState;
    Engine::Handle<Engine::SceneObject> m_ChestState;
    Engine::Handle<Engine::SceneObject> m_CurrentChestState;
    Engine::Handle<Engine::SceneObject> m_BonusState;
    std::vector<Engine::Handle<Engine::TextLabel>> m_LevelTexts;

    void Setup(std::int32_t _level, State _state);

    BOOST_DESCRIBE_CLASS(StageBarItem, (Engine::Component),
                         (m_State, m_LockedState, m_CurrentState, m_DoneState, m_ChestState, m_CurrentChestState,
                          m_BonusState, m_LevelTexts),
                         (), ())
};

/*
 * Writes the level number into every label of the item and switches on the one look that matches
 * its state.
 */
#include "game/ui/bars/StageBarItem.h"

#include <string>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(StageBarItem)

void StageBarItem::Setup(std::int32_t _level, State _state) {
    m_State = _state;
    for (const auto& text : m_LevelTexts)
        if (Engine::TextLabel* label = text.Get()) label->SetText(std::to_string(_level));
    // Next has no look of its own to pick, so it keeps this locked one.
    Engine::Handle<Engine::SceneObject>* shown = &m_LockedState;
    switch (_state) {
        case State::Current: shown = &m_CurrentState; break;
        case State::Done: shown = &m_DoneState; break;
        case State::Chest: shown = &m_ChestState; break;
        case State::CurrentChest: shown = &m_CurrentChestState; break;
        case State::Bonus: shown = &m_BonusState; break;
        case State::Next: break;
    }
    // Compares the addresses of the handle members, so an unset look is skipped without affecting
    // the others.
    for (auto* look : {&m_LockedState, &m_CurrentState, &m_DoneState, &m_ChestState, &m_CurrentChestState, &m_BonusState})
        if (Engine::SceneObject* object = look->Get()) object->SetActive(look == shown);
}

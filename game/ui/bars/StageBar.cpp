/*
 * Lays out the stage bar for a 1-based level number. Setup picks one of two rows by level, then
 * gives each item in it a number and a state; SetupItem passes these on and skips slots the scene
 * does not fill.
 */
#include "game/ui/bars/StageBar.h"

#include "engine/reflect/Registration.h"
#include "game/flow/levelloop/LevelAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::StageBar)

namespace Tarnel::UI {

using State = StageBarItem::State;

bool StageBar::IsBonusLevel(std::int32_t _level) { return LevelLoop::LevelAnalytics::IsBonusLevel(_level); }

void StageBar::Setup(std::int32_t _level) {
    // Switched off first because SetupGroup only ever switches it on.
    if (Engine::SceneObject* bonusBar = m_BonusLevelBar.Get()) bonusBar->SetActive(false);
    if (Engine::SceneObject* first = m_FirstItemsContainer.Get()) first->SetActive(_level <= kFirstGroupSize);
    if (Engine::SceneObject* groups = m_ItemsContainer.Get()) groups->SetActive(_level > kFirstGroupSize);
    if (_level <= kFirstGroupSize)
        SetupFirstGroup(_level);
    else
        SetupGroup(_level);
}

void StageBar::SetupFirstGroup(std::int32_t level) {
    for (std::int32_t n = 1; n <= kFirstGroupSize; ++n) {
        // At level 4, items 1 to 3 are done, 4 is current and 5 is next.
        State state = n < level ? State::Done : n == level ? State::Current : State::Next;
        if (n == kFirstGroupSize) state = State::CurrentChest;  // the first group's chest, whatever the level
        SetupItem(m_FirstItems, static_cast<std::size_t>(n - 1), n, state);
    }
}

void StageBar::SetupGroup(std::int32_t level) {
    const std::int32_t r = (level - 1) % kGroupSize;
    const std::int32_t count = r == 0 ? kGroupSize : r;  // the group's levels reached, the current included
    // Rounds level - 1 up to a multiple of five, then steps back one group. Level 9 gives r = 3,
    // count = 3 and base = 5, so the row shows 7 to 11 with the third item current; level 11 gives
    // r = 0, count = 5 and the same row.
    const std::int32_t base = (level - 1 + kGroupSize - 1) / kGroupSize * kGroupSize - kGroupSize;
    for (std::int32_t i = 0; i < kGroupSize; ++i) {
        const std::int32_t shown = base + i + 2;
        // The bonus test takes a 0-based index, one less than the number shown.
        const bool bonus = IsBonusLevel(base + i + 1);
        State state = State::Done;
        if (i == count - 1) {
            state = bonus ? State::Bonus : State::Current;
            if (Engine::SceneObject* bonusBar = m_BonusLevelBar.Get(); bonusBar && bonus) bonusBar->SetActive(true);
        } else if (i >= count) {
            state = bonus ? State::Bonus : State::Next;
        }
        // Comes last so that the chest overrides any state chosen above.
        if (i == kGroupSize - 1) state = r == 0 ? State::CurrentChest : State::Chest;
        SetupItem(m_Items, static_cast<std::size_t>(i), shown, state);
    }
}

void StageBar::SetupItem(const std::vector<Engine::Handle<StageBarItem>>& items, std::size_t index,
                         std::int32_t level, State state) {
    if (index >= items.size()) return;
    if (StageBarItem* item = items[index].Get()) item->Setup(level, state);
}

}  // namespace Tarnel::UI

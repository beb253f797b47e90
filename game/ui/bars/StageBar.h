#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "game/ui/bars/StageBarItem.h"

namespace Tarnel::UI {

// The row of levels around the current one: levels 1 to 6 as the first group (6 is its chest),
// then groups of five from level 7 on, each ending on a chest level (11, 16, 21, ...), with the
// bonus levels marked.
class StageBar : public Engine::Component {
public:
    static constexpr std::int32_t kFirstGroupSize = 6;
    static constexpr std::int32_t kGroupSize = 5;

    std::vector<Engine::Handle<StageBarItem>> m_Items;       // a group of five, from level 7 on
    std::vector<Engine::Handle<StageBarItem>> m_FirstItems;  // levels 1 to 6
    Engine::Handle<Engine::SceneObject> m_FirstItemsContainer;
    Engine::Handle<Engine::SceneObject> m_ItemsContainer;
    Engine::Handle<Engine::SceneObject> m_BonusLevelBar;  // shown while the current level is a bonus level

    // Draws the bar for the level number _level (1-based).
    void Setup(std::int32_t _level);
    // Whether the 0-based level index ends in the bonus finish.
    static bool IsBonusLevel(std::int32_t _level);

    BOOST_DESCRIBE_CLASS(StageBar, (Engine::Component),
                         (m_Items, m_FirstItems, m_FirstItemsContainer, m_ItemsContainer, m_BonusLevelBar), (), ())

private:
    void SetupFirstGroup(std::int32_t level);
    void SetupGroup(std::int32_t level);
    static void SetupItem(const std::vector<Engine::Handle<StageBarItem>>& items, std::size_t index,
                          std::int32_t level, StageBarItem::State state);
};

}  // namespace Tarnel::UI

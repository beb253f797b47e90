/*
 * Counts a level as ended when a clear event follows a setup event, with m_levelSetUp pairing the
 * two.
 */
#include "app/game/LevelRunLimit.h"

#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"

namespace MudRunner {

using Tarnel::Managers::EventManager;
namespace EventNames = Tarnel::Managers::EventNames;

void LevelRunLimit::Listen() {
    EventManager::Listen(m_subscriptions, EventNames::kLevelSetupEnd, *this, &LevelRunLimit::OnLevelSetupEnd);
    EventManager::Listen(m_subscriptions, EventNames::kLevelClearStart, *this,
                         &LevelRunLimit::OnLevelClearStart);
}

void LevelRunLimit::OnLevelClearStart(const Tarnel::Managers::EventParams*) {
    // A clear with no setup before it ends no level, and two clears in a row count once.
    if (!m_levelSetUp) return;
    m_levelSetUp = false;
    ++m_ended;
}

}  // namespace MudRunner

#pragma once

#include "engine/notify/Subscriptions.h"
#include "game/flow/events/EventParams.h"

namespace MudRunner {

// Counts the levels that have ended, from the level loop's events: a level has ended when the
// loop comes back to level clear after setting one up (completed and advanced, or failed and
// restarted).
class LevelRunLimit {
public:
    explicit LevelRunLimit(int levels) : m_levels(levels) {}
    ~LevelRunLimit() { m_subscriptions.Clear(); }
    LevelRunLimit(const LevelRunLimit&) = delete;
    LevelRunLimit& operator=(const LevelRunLimit&) = delete;

    // Needs the event bus, so call it once the boot scene is loaded.
    void Listen();

    int Ended() const { return m_ended; }
    bool Reached() const { return m_levels > 0 && m_ended >= m_levels; }

private:
    void OnLevelSetupEnd(const Tarnel::Managers::EventParams*) { m_levelSetUp = true; }
    void OnLevelClearStart(const Tarnel::Managers::EventParams*);

    int m_levels;
    int m_ended = 0;
    bool m_levelSetUp = false;
    Engine::Subscriptions m_subscriptions;
};

}  // namespace MudRunner

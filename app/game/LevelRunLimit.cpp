#include "app/game/LevelRunLimit.h"

#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"

namespace MudRunner {

using Tarnel::Managers::EventListener;
using Tarnel::Managers::EventManager;
namespace EventNames = Tarnel::Managers::EventNames;

void LevelRunLimit::Listen() {
    EventManager::StartListening(EventNames::kLevelSetupEnd, EventListener::Bind(*this, &LevelRunLimit::OnLevelSetupEnd));
    EventManager::StartListening(EventNames::kLevelClearStart,
                                 EventListener::Bind(*this, &LevelRunLimit::OnLevelClearStart));
    m_listening = true;
}

LevelRunLimit::~LevelRunLimit() {
    if (!m_listening) return;
    EventManager::StopListening(EventNames::kLevelSetupEnd, EventListener::Bind(*this, &LevelRunLimit::OnLevelSetupEnd));
    EventManager::StopListening(EventNames::kLevelClearStart,
                                EventListener::Bind(*this, &LevelRunLimit::OnLevelClearStart));
}

void LevelRunLimit::OnLevelClearStart(const Tarnel::Managers::EventParams*) {
    if (!m_levelSetUp) return;
    m_levelSetUp = false;
    ++m_ended;
}

}  // namespace MudRunner

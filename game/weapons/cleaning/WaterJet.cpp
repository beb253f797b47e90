/*
 * Turns game events and the runner's upgrade level into what the jet shows and plays. Enabling
 * subscribes to the events: mud enter and exit play the show and hide feedbacks, play start and
 * end switch the clean sound. The skin does not wait for an event; every frame compares the look
 * the level calls for with the one in use.
 */
#include "game/weapons/cleaning/WaterJet.h"

#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/incremental/IncrementalManager.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::WaterJet)

namespace Tarnel::Game {

namespace {
using Managers::EventManager;
namespace Names = Managers::EventNames;
}  // namespace

std::int32_t WaterJet::JetLevel() const {
    const auto* runner = GetSceneObject().GetComponentInParent<RunnerGenerator::Runner>();
    return runner ? runner->GetIncrementalLevel() : 0;
}

void WaterJet::OnEnabled() {
    SetCleanSound(false);
    EventManager::Listen(m_subscriptions, Names::kMudEnter, *this, &WaterJet::OnMudEnter);
    EventManager::Listen(m_subscriptions, Names::kMudExit, *this, &WaterJet::OnMudExit);
    EventManager::Listen(m_subscriptions, Names::kPlayStart, *this, &WaterJet::OnPlayStart);
    EventManager::Listen(m_subscriptions, Names::kPlayEnd, *this, &WaterJet::OnPlayEnd);
    IncrementalIdle::IncrementalManager::ListenToUpgrades(
        m_subscriptions, [this](const std::string& id, const IncrementalIdle::IncrementalValue&) {
            // Plays the effect only; OnFrame reads the level itself and changes the skin.
            if (id == "Level" && m_SizeUpgradeFeedbacks) m_SizeUpgradeFeedbacks->Play();
        });
}

void WaterJet::OnPlayStart(const Managers::EventParams*) { SetCleanSound(true); }
void WaterJet::OnPlayEnd(const Managers::EventParams*) { SetCleanSound(false); }

void WaterJet::SetCleanSound(bool active) {
    if (m_CleanSound) m_CleanSound->SetActive(active);
}

void WaterJet::Show() {
    if (m_ShowFeedbacks) m_ShowFeedbacks->Play();
}

void WaterJet::Hide() {
    if (m_HideFeedbacks) m_HideFeedbacks->Play();
}

void WaterJet::OnFrame() {
    const std::int32_t jetLevel = JetLevel();
    std::optional<std::size_t> chosen;
    // The last match wins, hence the ascending order: with triggers 1, 5, 10, level 7 picks index
    // 1.
    for (std::size_t i = 0; i < m_Levels.size(); ++i)
        if (m_Levels[i].m_Trigger <= jetLevel) chosen = i;
    // Without this return the set-level feedback would be played every frame.
    if (chosen == m_CurrentLevel) return;
    if (chosen) {
        SetLevel(*chosen);
        return;
    }
    // The level is below every trigger, so no skin is shown and no feedback plays.
    m_CurrentLevel.reset();
    for (const Level& level : m_Levels)
        if (level.m_Skin) level.m_Skin->SetActive(false);
}

void WaterJet::SetLevel(std::size_t level) {
    m_CurrentLevel = level;
    for (std::size_t i = 0; i < m_Levels.size(); ++i)
        if (m_Levels[i].m_Skin) m_Levels[i].m_Skin->SetActive(i == level);
    if (m_SetLevelFeedbacks) m_SetLevelFeedbacks->Play();
}

}  // namespace Tarnel::Game

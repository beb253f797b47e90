/*
 * Asks the game's own singletons whether the boss fight is on, keeping no state between calls; the
 * first check that fails gives an empty answer.
 */
#include "app/autoplay/FinishPress.h"

#include "game/boss/BossUIController.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/game/GameManager.h"

namespace MudRunner::Autoplay {

std::optional<FinishPress::Variant> FinishPress::Read(const Engine::World&) const {
    if (!Tarnel::Managers::GameManager::IsPlaying()) return std::nullopt;
    const auto* finish = Tarnel::Game::FinishControllerV2::Instance();
    if (!finish || !finish->m_isFinish) return std::nullopt;
    const auto* ui = Tarnel::UI::BossUIController::Current();
    // An empty answer also makes the bot's Collect reset its hold timing, so the next fight starts
    // with a fresh press.
    if (!ui || !ui->m_Container || !ui->m_Container->ActiveInHierarchy()) return std::nullopt;
    const bool swipe = Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters.m_isFinishSwipe;
    return swipe ? Variant::Swipe : Variant::Tap;
}

}  // namespace MudRunner::Autoplay

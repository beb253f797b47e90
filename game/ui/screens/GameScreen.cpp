/*
 * Runs the display during play and pays out the coins earned there. CreateMoneyIncome turns a
 * world position into a screen point, tries to send a label through FlyIncomeLabel and starts a
 * particle burst; the income is carried by either the label or the burst, not by both. Labels live
 * under m_MoneyIncomeContainer, and the hide event settles those still there before the display
 * closes. The click handlers pass test actions straight to the player data or the game manager.
 */
#include "game/ui/screens/GameScreen.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/incremental/IncomeMoney.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/LevelNumber.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::GameScreen)

namespace Tarnel::UI {

namespace {

constexpr std::int32_t kDebugCoins = 10;
constexpr const char* kDebugSource = "debug_console";

void CreditInGameCoins(std::int32_t income) {
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->IncreaseInGameCoin(income, std::nullopt);
}

// Where a world point appears on the screen (pixels from the bottom-left) through the game's
// camera; the screen's centre when there is no camera or the point is behind it.
glm::vec2 ScreenPointOf(const glm::vec3& world) {
    const Engine::Input& input = Engine::Runtime::Get().GetInput();
    const glm::vec2 size = input.ScreenSize();
    const auto* game = Managers::GameManager::Instance();
    const Engine::Camera* camera = game ? game->m_MainCam.Get() : nullptr;
    // A zero height would make the aspect ratio below a division by zero.
    if (!camera || size.y <= 0.0f) return size * 0.5f;
    const glm::vec4 clip = camera->ProjectionMatrix(size.x / size.y) * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    // With w at 0 or less, the division below would fail or mirror the point to the wrong side.
    if (clip.w <= 0.0f) return size * 0.5f;
    // Dividing by w brings visible points into -1 to 1, which is then scaled to pixels: x = 1 with
    // w = 2 on a screen 1000 pixels wide gives (0.5 + 1) * 0.5 * 1000 = 750.
    return {(clip.x / clip.w + 1.0f) * 0.5f * size.x, (clip.y / clip.w + 1.0f) * 0.5f * size.y};
}

}  // namespace

void GameScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    using Core::UI::ListenToClicks;
    ListenToClicks(m_subscriptions, m_IncreaseCoinButton.Get(), [this] { OnClickIncreaseCoin(); });
    ListenToClicks(m_subscriptions, m_DecreaseCoinButton.Get(), [this] { OnClickDecreaseCoin(); });
    ListenToClicks(m_subscriptions, m_CompleteLevelButton.Get(), [this] { OnClickCompleteLevel(); });
    ListenToClicks(m_subscriptions, m_FailLevelButton.Get(), [this] { OnClickFailLevel(); });
    ListenToClicks(m_subscriptions, m_FinishLevelButton.Get(), [this] { OnClickFinishLevel(); });
}

void GameScreen::OnShowEvent(const Managers::EventParams*) {
    if (StageBar* bar = m_StageBar.Get()) bar->Setup(LevelNumber::Current());
    Show();
}

void GameScreen::OnHideEvent(const Managers::EventParams*) {
    if (Engine::SceneObject* container = m_MoneyIncomeContainer.Get()) {
        // The list is a copy, so destroying labels does not disturb the loop.
        const std::vector<Engine::Transform*> labels = container->GetTransform().Children();
        for (Engine::Transform* label : labels) {
            // A label cut short still pays what it carries.
            if (auto* income = label->Owner().GetComponent<Game::IncomeMoney>()) income->Credit();
            container->GetWorld().Destroy(label->Owner());
        }
    }
    Hide();
}

// Returning true hands payment of the income to the label; after false the caller still has to pay
// it.
bool GameScreen::FlyIncomeLabel(std::int32_t income, const glm::vec3& from) {
    Engine::SceneObject* container = m_MoneyIncomeContainer.Get();
    const Engine::SceneObject* point = m_CurrencyBarPoint.Get();
    // Under a hidden display a label would never fly, and never pay.
    if (!m_RefMoneyIncome.IsSet() || !container || !point || !container->ActiveInHierarchy()) return false;
    Engine::SceneObject* label = Engine::Instantiate(GetWorld(), m_RefMoneyIncome, &container->GetTransform());
    auto* flight = label ? label->GetComponent<Game::IncomeMoney>() : nullptr;
    if (!flight) {
        // A label without IncomeMoney could neither fly nor pay, so the fresh copy is removed
        // again.
        if (label) GetWorld().Destroy(*label);
        return false;
    }
    label->GetTransform().SetPosition(from);
    flight->Play(income, point->GetTransform().Position());
    return true;
}

void GameScreen::CreateMoneyIncome(std::int32_t income, Engine::Transform& constraint) {
    const glm::vec3 from(ScreenPointOf(constraint.Position()), 0.0f);
    // A flying label carries the coins; the burst then only shows them.
    const std::int32_t burstCredit = FlyIncomeLabel(income, from) ? 0 : income;
    const Engine::ParticleEmitter* burst = m_MoneyParticle.Get();
    // Without a burst there is no later moment to pay, so coins that no label carries are credited
    // now.
    if (!burst) {
        if (burstCredit) CreditInGameCoins(burstCredit);
        return;
    }
    Engine::SceneObject* container = m_MoneyParticleContainer.Get();
    Engine::SceneObject* clone = Engine::Instantiate(burst->GetSceneObject(), container ? &container->GetTransform() : nullptr);
    if (!clone) {
        if (burstCredit) CreditInGameCoins(burstCredit);
        return;
    }
    clone->GetTransform().SetPosition(from);
    // The copied burst is switched off, so its clone has to be activated before it can play.
    clone->SetActive(true);
    if (auto* emitter = clone->GetComponent<Engine::ParticleEmitter>()) emitter->Play();
    const Engine::Handle<Engine::SceneObject> flying(clone);
    // The delay is the longest start lifetime of the burst's particles. The callback holds only
    // the amount and a handle, not this screen, so it still pays when the screen or the clone is
    // gone by then.
    Core::Utilities::DelayedCall(burst->m_StartLifetime.m_Max, [burstCredit, flying] {
        if (burstCredit) CreditInGameCoins(burstCredit);
        if (Engine::SceneObject* done = flying.Get()) done->GetWorld().Destroy(*done);
    });
}

bool GameScreen::m_isSwipeActive() { return Data::Remote::RemoteVariables::Instance()->m_Parameters.m_isFinishSwipe; }

void GameScreen::ActiveTapAndHold(bool _bool) {
    const BossUIController* ui = m_BossUIController.Get();
    if (!ui) return;
    // Only the hint of the variant in force is switched; the other container is left as it is.
    const Engine::Handle<Engine::SceneObject>& hint = m_isSwipeActive() ? ui->m_SwipeContainer : ui->m_TapTapContainer;
    if (hint) hint->SetActive(_bool);
}

void GameScreen::OnClickIncreaseCoin() {
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->IncreaseInGameCoin(kDebugCoins, kDebugSource);
}

void GameScreen::OnClickDecreaseCoin() {
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->DecreaseInGameCoin(kDebugCoins, kDebugSource);
}

// Takes the level through the finish step and then to the completed result in one click;
// OnClickFailLevel does the same with a failure.
void GameScreen::OnClickCompleteLevel() {
    if (auto* game = Managers::GameManager::Instance()) {
        game->FinishLevel();
        game->CompleteLevel();
    }
}

void GameScreen::OnClickFailLevel() {
    if (auto* game = Managers::GameManager::Instance()) {
        game->FinishLevel();
        game->FailLevel();
    }
}

void GameScreen::OnClickFinishLevel() {
    if (auto* game = Managers::GameManager::Instance()) game->FinishLevel();
}

}  // namespace Tarnel::UI

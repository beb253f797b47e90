/*
 * Shows, hides and feeds the boss health bar on the game screen. SetMaxHealth has to come before
 * SetCurrentHealth, because the percentage is worked out against the maximum stored in the bar.
 * The static calls find the interface through GameScreen and do nothing when there is none.
 */
#include "game/boss/BossUIController.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/obstacles/NumberText.h"
#include "game/ui/screens/GameScreen.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::BossUIController)

namespace Tarnel::UI {

namespace {
constexpr glm::vec3 kHiddenBarPosition{0.0f, 700.0f, 0.0f};
}

BossUIController* BossUIController::Current() {
    const GameScreen* screen = GameScreen::Instance();
    return screen ? screen->m_BossUIController.Get() : nullptr;
}

void BossUIController::HideAfterFight() {
    BossUIController* ui = Current();
    if (!ui) return;
    if (ui->m_Container) ui->m_Container->SetActive(false);
    if (ui->m_HealthBarContainer) ui->m_HealthBarContainer->GetTransform().SetLocalPosition(kHiddenBarPosition);
}

void BossUIController::Show() {
    if (m_Container) m_Container->SetActive(true);
    if (GameScreen* screen = GameScreen::Instance()) screen->ActiveTapAndHold(true);
}

void BossUIController::SetMaxHealth(float max) {
    if (m_HealthBar) {
        m_HealthBar->SetRange(0.0f, max);
        m_HealthBar->SetValue(max);
    }
    ShowPercent(max, max);
}

void BossUIController::SetCurrentHealth(float health) {
    if (m_HealthBar) m_HealthBar->SetValue(health);
    // With a maximum of 200, a health of 50 reads "%25". Without a bar there is no stored maximum,
    // so the health is measured against itself.
    ShowPercent(health, m_HealthBar ? m_HealthBar->m_MaxValue : health);
}

void BossUIController::ShowPercent(float health, float max) {
    if (m_HealthText)
        m_HealthText->SetText("%" + RunnerGenerator::FixedNumber(Core::Utilities::GetPercent(health, max), 0));
}

}  // namespace Tarnel::UI

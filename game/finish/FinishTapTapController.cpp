/*
 * Turns finger input into the weapon controller's m_isFinishTapShoot flag. The finger handlers act
 * only while that controller has m_isFinish set, whereas the countdown in OnFrame waits for the
 * FinishStart event and the playing state. A held finger refills m_Duration; OnFrame drains it and
 * rewrites the flag from what is left, so a value written by a handler lasts only until the next
 * counting frame.
 */
#include "game/finish/FinishTapTapController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/boss/BossUIController.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/screens/GameScreen.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::FinishTapTapController)

namespace Tarnel::Game {

namespace {
using Managers::EventManager;
namespace Names = Managers::EventNames;

// Taking a pointer to member lets press and release share one chain of null checks; a missing
// screen, boss panel or sequence just means no feedback.
void PlayBossFeedback(Engine::Handle<Engine::FeedbackSequence> UI::BossUIController::*feedback) {
    const UI::GameScreen* screen = UI::GameScreen::Instance();
    const UI::BossUIController* ui = screen ? screen->m_BossUIController.Get() : nullptr;
    if (ui && (ui->*feedback)) (ui->*feedback)->Play();
}

void ShowPressHint(bool show) {
    if (UI::GameScreen* screen = UI::GameScreen::Instance()) screen->ActiveTapAndHold(show);
}
}  // namespace

void FinishTapTapController::OnEnabled() {
    Engine::Input& input = Engine::Runtime::Get().GetInput();
    m_fingers.Listen(input.FingerDown(), [this](const Engine::Finger& f) { OnFingerTap(f); });
    m_fingers.Listen(input.FingerHeld(), [this](const Engine::Finger& f) { OnFingerUpdate(f); });
    m_fingers.Listen(input.FingerUp(), [this](const Engine::Finger& f) { OnFingerUp(f); });
    EventManager::Listen(m_subscriptions, Names::kFinishStart, *this, &FinishTapTapController::OnFinishStart);
}

void FinishTapTapController::OnDisabled() { UnRegisterTap(); }

// Only the finger handlers go; the FinishStart subscription sits in m_subscriptions and stays.
void FinishTapTapController::UnRegisterTap() {
    m_fingers.Clear();
    if (m_WeaponController2) m_WeaponController2->m_isFinishTapShoot = false;
}

bool FinishTapTapController::InFinish() const { return m_WeaponController2 && m_WeaponController2->m_isFinish; }

void FinishTapTapController::OnFingerTap(const Engine::Finger&) {
    if (!InFinish()) return;
    m_WeaponController2->m_isFinishTapShoot = true;
    ShowPressHint(false);
    PlayBossFeedback(&UI::BossUIController::m_PressFeedback);
}

void FinishTapTapController::OnFingerUpdate(const Engine::Finger&) {
    if (InFinish()) m_Duration = m_TapSpeedDuration;
}

void FinishTapTapController::OnFingerUp(const Engine::Finger&) {
    if (!InFinish()) return;
    m_WeaponController2->m_isFinishTapShoot = false;
    ShowPressHint(true);
    PlayBossFeedback(&UI::BossUIController::m_UnPressFeedback);
}

void FinishTapTapController::OnFinishStart(const Managers::EventParams*) { m_Finish = true; }

void FinishTapTapController::OnFrame() {
    if (!Managers::GameManager::IsPlaying() || !m_Finish) return;
    const float realDelta = Engine::Runtime::Get().GetTime().UnscaledDelta();
    // With a window of 1.0 and frames of 0.25 s, the fourth frame after the last refill reaches 0
    // and ends the fire. The lower bound stops the count from running below zero while nobody
    // taps.
    m_Duration = std::clamp(m_Duration - realDelta, 0.0f, m_TapSpeedDuration);
    if (m_WeaponController2) m_WeaponController2->m_isFinishTapShoot = m_Duration > 0.0f;
}

}  // namespace Tarnel::Game

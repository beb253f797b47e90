/*
 * Runs the end of a level: opening the panel starts the multiplier meter and the chest bar's
 * animation, and the meter's report then completes the level or opens the skin-unlocked panel. The
 * panel is switched on before the meter starts, as its enable hook is what listens to the meter.
 * The fill reached is carried from one level end to the next in m_TempChestValue.
 */
#include "game/ui/levelend/SkinPanelController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/screens/CompletedScreen.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::SkinPanelController)

namespace Tarnel::UI {

namespace {

constexpr const char* kPanelTag = "LevelEndPanel";

// Cuts the fraction off where ChestRoundedPercent rounds: a fill of 2/3 reads "66%" here and "67%"
// there.
std::string ChestWholePercent(float fill) { return std::to_string(static_cast<std::int32_t>(fill * 100.0f)) + "%"; }

std::string ChestRoundedPercent(float fill) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f%%", static_cast<double>(fill * 100.0f));
    return buffer;
}

}  // namespace

void SkinPanelController::Open(Engine::World& world) {
    // Outside play the call does nothing: no panel opens and the level is not completed from here.
    if (!Managers::GameManager::IsPlaying()) return;
    SkinPanelController* panel = world.FindFirst<SkinPanelController>(true);
    if (!panel) {
        Core::Logger::LogError(kPanelTag, "No level-end panel is loaded; the level completes without its reward choice");
        Managers::GameManager::Instance()->CompleteLevel();
        return;
    }
    panel->GetSceneObject().SetActive(true);
    panel->StartMeter();
    panel->CheckFillImage();
}

float SkinPanelController::ChestTarget(std::int32_t levelIndex, std::int32_t paintLevel) {
    // Zero is a multiple of every period, so the remainder below would show a full chest on the
    // first level; it gets a tenth instead, whatever the period.
    if (levelIndex == 0) return 0.1f;
    // Without a positive bonus period there is no chest to fill (and nothing to divide by).
    if (paintLevel <= 0) return 0.0f;
    // With a period of 5, index 3 fills 0.6, index 5 fills the chest and index 6 starts over at
    // 0.2.
    const std::int32_t step = levelIndex % paintLevel;
    return step == 0 ? 1.0f : static_cast<float>(step) / static_cast<float>(paintLevel);
}

bool SkinPanelController::IsBonusLevel(std::int32_t levelIndex, std::int32_t paintLevel, bool paintingOpen) {
    // The period is tested before the remainder is taken, since a period of 0 would divide by
    // zero.
    return levelIndex > 0 && paintingOpen && paintLevel > 0 && levelIndex % paintLevel == 0;
}

bool SkinPanelController::HasSkinToUnlock(std::int32_t skinIndex, std::size_t skinCount) {
    // Both sides are widened to signed 64 bits, so an index of -1 compares as 0 < count and adding
    // 1 cannot overflow. With 3 skins, index 1 leaves one to unlock and index 2 leaves none.
    return static_cast<std::int64_t>(skinIndex) + 1 < static_cast<std::int64_t>(skinCount);
}

void SkinPanelController::OnCreated() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialise();
}

void SkinPanelController::OnEnabled() {
    ChanceMeter* meter = m_ChanceMeter.Get();
    if (!meter) return;
    // Claim and collect close the panel in the same way, so one handler serves both; the amount
    // plays no part in it.
    auto report = [this](std::int64_t reward) { OnMeterReported(reward); };
    m_subscriptions.Listen(meter->onRewardClaimed, report, *meter);
    m_subscriptions.Listen(meter->onRewardCollected, report, *meter);
}

void SkinPanelController::StartMeter() {
    ChanceMeter* meter = m_ChanceMeter.Get();
    if (!meter) return;
    meter->Setup(CompletedScreen::LevelReward());
}

void SkinPanelController::OnDisabled() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
    // Set after the reset, so the closed panel ends at zero scale whatever scale the reset leaves.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void SkinPanelController::OnMeterReported(std::int64_t) {
    CheckBonusLevel();
    GetSceneObject().SetActive(false);
}

void SkinPanelController::CheckFillImage() {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    // Without the remote record the period is 0, which gives an empty target on every level but
    // index 0.
    const std::int32_t paintLevel = remote ? remote->m_Parameters.m_PaintLevel : 0;
    StartRoutine(FillChest(ChestTarget(Managers::GameManager::CurrentLevelIndex(), paintLevel)));
}

void SkinPanelController::ShowFill(float fill, const std::string& percent) {
    if (Engine::Image* image = m_FilledImage.Get()) image->SetFillAmount(fill);
    if (Engine::TextLabel* text = m_PercentText.Get()) text->SetText(percent);
}

Engine::Routine SkinPanelController::FillChest(float target) {
    // The start is read once, so the steps are even: from 0.2 to 0.4 over 1 s, the bar stands at
    // 0.3 after half a second.
    const float from = m_TempChestValue;
    for (float timer = 0.0f; timer < lerpDuration; timer += GetWorld().GetTime().Delta()) {
        const float fill = from + std::clamp(timer / lerpDuration, 0.0f, 1.0f) * (target - from);
        ShowFill(fill, ChestRoundedPercent(fill));
        co_await Engine::NextFrame{};
    }
    // The loop ends without having shown the exact target, so it is set here; a duration of 0 or
    // less comes straight to this line.
    ShowFill(target, ChestWholePercent(target));
    // A full chest opens: the next level's bar starts empty.
    m_TempChestValue = target >= 1.0f ? 0.0f : target;
}

void SkinPanelController::CheckBonusLevel() {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    const auto* player = Data::Local::PlayerData::Instance();
    const std::int32_t level = Managers::GameManager::CurrentLevelIndex();
    // If either record is absent, the level counts as an ordinary one and completes below.
    if (remote && player && IsBonusLevel(level, remote->m_Parameters.m_PaintLevel, remote->m_Parameters.m_isPaintingLevelOpen) &&
        HasSkinToUnlock(player->m_Data.m_SkinIndexData, remote->m_Parameters.m_SkinList.size())) {
        if (SkinUnlockedPanelScript* skinPanel = m_SkinUnlockedPanel.Get()) {
            // The panel is not inside this one, which closes now: it completes the level itself.
            skinPanel->GetSceneObject().SetActive(true);
            return;
        }
        Core::Logger::Log(kPanelTag, "Level index " + std::to_string(level) +
                                         " opens the chest, but no skin-unlocked panel is set, so the level completes");
    }
    if (auto* game = Managers::GameManager::Instance()) game->CompleteLevel();
}

}  // namespace Tarnel::UI

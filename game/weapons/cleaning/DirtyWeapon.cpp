/*
 * Tracks how much of a muddy weapon is washed and hands it to the runner's weapon controller once
 * enough is gone. Level setup loads the remote tuning and sizes the mesh. Frame updates then poll
 * the coverage counter, which drives the fill bar and the cleaning feedback. Passing the threshold
 * with a strong enough jet starts a one-time finish, whose feedback plays out before the handover.
 * Skin events only swap a material and leave the washing state alone.
 */
#include "game/weapons/cleaning/DirtyWeapon.h"

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/Canvas.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/cleaning/WaterJet.h"
#include "game/weapons/skins/SkinController.h"
#include "game/weapons/skins/SkinOwnership.h"

ENGINE_REGISTER_COMPONENT(DirtyWeapon)

namespace {

using Tarnel::Managers::EventManager;
namespace Names = Tarnel::Managers::EventNames;

Tarnel::RunnerGenerator::Runner* LevelRunner() { return Tarnel::Managers::LevelManager::LevelRunner(); }

float Now() { return static_cast<float>(Engine::Runtime::Get().GetTime().GameTime()); }

// Levels 1 to 150 span the jet's whole size range.
constexpr float kLevelSpan = 149.0f;
constexpr float kSkinReapplyDelay = 1.0f;

}  // namespace

bool DirtyWeapon::IsClearelable() const {
    // Without a level runner the jet counts as level 0, so weapons of level 1 and up stay locked;
    // an equal level is enough.
    const auto* runner = LevelRunner();
    return (runner ? runner->GetIncrementalLevel() : 0) >= m_Level;
}

void DirtyWeapon::OnEnabled() {
    EventManager::Listen(m_subscriptions, Names::kLevelSetupEnd, *this, &DirtyWeapon::OnLevelSetupEnd);
    EventManager::Listen(m_subscriptions, Names::kSkinBtnIncrease, *this, &DirtyWeapon::OnSkinBtnIncrease);
    EventManager::Listen(m_subscriptions, Names::kSkinSelected, *this, &DirtyWeapon::OnSkinSelected);
}

void DirtyWeapon::OnStart() {
    // Taken before the first progress update, which may overwrite the image's colour; later
    // updates restore it from this copy.
    if (m_WashFill) m_washColor = m_WashFill->m_Color;
    ShowWashProgress(0.0f);
    ApplySkin();
}

void DirtyWeapon::ShowWashProgress(float percent) {
    if (!m_WashFill) return;
    // The bar fills towards the threshold: 45 percent washed with a threshold of 90 gives 0.5. A
    // threshold of zero or less falls back to 100, which keeps the division valid.
    const float threshold = m_CleanedPercentThreshold > 0.0f ? m_CleanedPercentThreshold : 100.0f;
    m_WashFill->SetFillAmount(percent / threshold);
    m_WashFill->m_Color = IsClearelable() ? m_washColor : m_ColorNegative;
}

void DirtyWeapon::ApplySkin() {
    const auto* skins = Tarnel::Game::Controller::SkinController::Instance();
    if (!skins) return;
    SetSkinMaterial(skins->GetSkinMaterial(Tarnel::Game::Controller::SkinOwnership::WornSkinId().value_or(0)));
}

void DirtyWeapon::SetSkinMaterial(Engine::Material* mat) {
    if (m_Renderers.empty() || !m_Renderers.front()) return;
    for (const auto& renderer : m_Renderers) {
        if (!renderer) continue;
        auto materials = renderer->SharedMaterials();
        if (materials.size() < 2) continue;
        materials[1] = mat;
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void DirtyWeapon::OnLevelSetupEnd(const Tarnel::Managers::EventParams*) {
    // The tuning comes first, because the resize reads the level and multiplier it sets.
    InitRemoteDatas();
    ResizeMesh();
}

// The worn skin is looked up when the delay ends, so a change made within that second is picked
// up.
void DirtyWeapon::OnSkinBtnIncrease(const Tarnel::Managers::EventParams*) { CallAfter(kSkinReapplyDelay, [this] { ApplySkin(); }); }

// The shop is open over the level: the weapons on the track change at once.
void DirtyWeapon::OnSkinSelected(const Tarnel::Managers::EventParams*) { ApplySkin(); }

void DirtyWeapon::InitRemoteDatas() {
    // The first entry with this id wins; without a match the fields keep their current values.
    for (const auto& entry : Tarnel::Data::Remote::RemoteVariables::Instance()->m_DirtyWeaponData.m_Datas) {
        if (entry.m_Id != m_Id) continue;
        m_Level = entry.m_Level;
        if (m_LevelText) m_LevelText->SetText("等级 " + std::to_string(m_Level));
        m_CleanedPercentThreshold = entry.m_CleanedPercentThreshold;
        m_ResizeMultiplier = entry.m_ResizeMultiplier;
        Engine::Log::Get().Info(m_Id + " - Sync Remote Datas");
        return;
    }
}

void DirtyWeapon::ResizeMesh() {
    const auto* runner = LevelRunner();
    const auto* jet = runner ? runner->m_WaterJet.Get() : nullptr;
    if (!jet || !m_MeshContainer) return;
    const glm::vec2 range = jet->m_ScaleMinMax;
    // Level 1 gives range.x and level 150 gives range.y. With a range of 1 to 3, level 76 gives 1
    // + 2 x 75 / 149, about 2.01. Nothing clamps higher levels, so they extrapolate.
    const float s = range.x + (range.y - range.x) * static_cast<float>(m_Level - 1) / kLevelSpan;
    Engine::Transform& container = m_MeshContainer->GetTransform();
    const glm::vec3 current = container.LocalScale();
    container.SetLocalScale({s * m_ResizeMultiplier.x, current.y * m_ResizeMultiplier.y, s * m_ResizeMultiplier.z});
}

void DirtyWeapon::OnFrame() {
    if (!Tarnel::Managers::GameManager::IsPlaying() || !m_ChannelCounter) return;
    // Bar and feedback update at most once per check delay. A percentage that differs from the
    // last check counts as cleaning, so the flag holds until a check finds no change.
    if (Now() - m_LastCheckCleaningTime > m_CleaningCheckDelay) {
        m_LastCheckCleaningTime = Now();
        const float percent = m_ChannelCounter->Percentage();
        if (!m_isFullCleared) ShowWashProgress(percent);
        m_isCleaning = percent != m_LastPercent;
        if (m_isCleaning) {
            m_LastPercent = percent;
            const auto& feedback = IsClearelable() ? m_SuccessCleaningFeedbacks : m_FailCleaningFeedbacks;
            if (feedback) feedback->Play();
        }
    }
    // Tested on every playing frame, outside the delay above. The comparison is strict: exactly 90
    // with a threshold of 90 does not finish.
    if (IsClearelable() && !m_isFullCleared && m_ChannelCounter->Percentage() > m_CleanedPercentThreshold) FullClear();
}

void DirtyWeapon::FullClear() {
    // Set first, because OnFrame tests this flag and would otherwise start the finish again next
    // frame.
    m_isFullCleared = true;
    if (m_WashFill)
        if (auto* bar = m_WashFill->GetSceneObject().GetComponentInParent<Engine::Canvas>()) bar->GetSceneObject().SetActive(false);
    const float wait = m_FullClearedFeedbacks ? m_FullClearedFeedbacks->TotalDuration() : 0.0f;
    // The weapon or the runner may be gone when the wait ends, so the callback keeps a handle,
    // tests it, and looks the runner up afresh.
    Engine::Handle<DirtyWeapon> self(this);
    Tarnel::Core::Utilities::DelayedCall(wait, [self] {
        auto* runner = LevelRunner();
        if (self && runner && runner->m_WeaponController2) runner->m_WeaponController2->WeaponAdd(self.Get());
    });
    if (m_FullClearedFeedbacks) m_FullClearedFeedbacks->Play();
}

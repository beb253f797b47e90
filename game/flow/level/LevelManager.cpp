/*
 * Dresses a freshly loaded level from the remote parameters and the saved sound switch, all in one
 * pass from OnCreated, and then answers gameplay's requests about the runner, cameras, volume and
 * skins. Scene objects are reached through handles that may be empty, so those steps test first
 * and skip or log. The remote variables are read without such a test and must exist before a level
 * loads. Sky and distance fog go into the runtime's render settings, not into objects of the level
 * scene.
 */
#include "game/flow/level/LevelManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/core/logger/Logger.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::LevelManager)

namespace Tarnel::Managers {

namespace {
constexpr const char* kLevelManagerTag = "LevelManager";
const Data::Remote::Parameters& LevelManagerParameters() { return Data::Remote::RemoteVariables::Instance()->m_Parameters; }
}  // namespace

// Looks the manager up on each call instead of caching it, so the answer follows whichever level
// is loaded.
RunnerGenerator::Runner* LevelManager::LevelRunner() {
    const LevelManager* manager = Instance();
    return manager ? manager->m_Runner.Get() : nullptr;
}

// One remote flag switches both the scenery and the vertical fog object. SetupFog still colours
// the fog object when the flag has turned it off.
void LevelManager::OnCreated() {
    FindRunner();
    CreateFinishes();
    if (auto* environments = m_Environments.Get()) environments->SetActive(LevelManagerParameters().m_Environments);
    if (auto* fog = m_VerticalFog.Get()) fog->SetActive(LevelManagerParameters().m_Environments);
    SetupSky();
    SetupFog();
    ApplySoundSwitch();
}

// Returns silently without player data or a mixer, so from here SetMusic can only warn about a
// mixer that refuses the parameter.
void LevelManager::ApplySoundSwitch() {
    const auto* playerData = Data::Local::PlayerData::Instance();
    if (!playerData || !m_Mixer) return;
    const auto& parameters = LevelManagerParameters();
    SetMusic(playerData->m_Data.m_Settings.m_IsSoundOn ? parameters.m_SoundOnValue : parameters.m_SoundOffValue);
}

// A runner assigned in the scene wins. Otherwise the first one found, in root order, is stored in
// m_Runner, where LevelRunner reads it.
void LevelManager::FindRunner() {
    if (m_Runner) return;
    const Engine::Scene* scene = GetSceneObject().GetScene();
    if (!scene) return;
    for (Engine::SceneObject* root : scene->RootObjects())
        if (auto* runner = root->GetComponentInChildren<RunnerGenerator::Runner>(true)) {
            m_Runner = runner;
            return;
        }
}

// Both finishes become children of the manager, so their offsets are relative to it: the boss
// finish is shifted along z only, the paint finish along x only. An unset template or a null
// result from Instantiate leaves that finish out.
void LevelManager::CreateFinishes() {
    Engine::Transform& own = GetTransform();
    if (m_FinishBoss.IsSet())
        if (Engine::SceneObject* boss = Engine::Instantiate(GetWorld(), m_FinishBoss, &own))
            boss->GetTransform().SetLocalPosition({0.0f, 0.0f, m_FinishBossZVector});
    if (m_FinishPaint.IsSet())
        if (Engine::SceneObject* paint = Engine::Instantiate(GetWorld(), m_FinishPaint, &own))
            paint->GetTransform().SetLocalPosition({m_FinishPaintXVector, 0.0f, 0.0f});
}

// The remote colours are written to a copy, so the material the scene came with keeps its own.
// m_skyMaterial owns the copy and the render settings only receive its pointer, so the copy has to
// live as long as they use it.
void LevelManager::SetupSky() {
    Engine::RenderSettings& settings = Engine::Runtime::Get().GetRenderSettings();
    // A level without a sky material still gets the remote gradient.
    m_skyMaterial = settings.m_Skybox ? settings.m_Skybox->Copy() : std::make_unique<Engine::Material>();
    m_skyMaterial->SetColor(kSkyTopColor, LevelManagerParameters().m_SkyboxTopColor);
    m_skyMaterial->SetColor(kSkyBottomColor, LevelManagerParameters().m_SkyboxBottomColor);
    settings.m_Skybox = m_skyMaterial.get();
}

// Handles two separate fogs: the material of the fog object, and the distance fog of the render
// settings. A problem with the first does not stop the second from being applied.
void LevelManager::SetupFog() {
    const Data::Remote::Parameters& remote = LevelManagerParameters();
    if (Engine::SceneObject* fog = m_VerticalFog.Get()) {
        Engine::Renderer* renderer = fog->GetComponent<Engine::Renderer>();
        if (Engine::Material* own = renderer ? renderer->Material() : nullptr)
            own->SetColor(kVerticalFogColor, remote.m_VerticalFogColor);
        else
            Core::Logger::LogWarning(kLevelManagerTag, "The vertical fog '" + fog->Name() + "' has no renderer with a material");
    }
    Engine::RenderSettings& settings = Engine::Runtime::Get().GetRenderSettings();
    settings.m_Fog = remote.m_FogActive;
    settings.m_FogStartDistance = remote.m_FogStart;
    settings.m_FogEndDistance = remote.m_FogEnd;
    settings.m_FogColor = remote.m_FogColor;
}

// The switch happens inside the delayed call, so the lambda carries only copies of its arguments
// and looks up the game manager and cameras when it fires. If `cam` resolves to null by then, no
// camera matches and they all drop to priority 0.
void LevelManager::SelectCamera(Engine::Handle<Engine::VirtualCamera> cam, float transitionDuration, float delay) {
    Core::Utilities::DelayedCall(delay, [cam, transitionDuration] {
        GameManager* game = GameManager::Instance();
        // The duration stays on the brain as its default after this switch. Without a brain the
        // priorities still change.
        if (Engine::CameraBrain* brain = game ? game->m_CamrigBrain.Get() : nullptr)
            brain->m_DefaultBlend = transitionDuration;
        for (Engine::VirtualCamera* camera : Engine::Runtime::Get().GetWorld().FindAll<Engine::VirtualCamera>(true))
            camera->m_Priority = camera == cam.Get() ? 1 : 0;
    });
}

void LevelManager::SetMusic(float _volume) {
    if (!m_Mixer || !m_Mixer->SetFloat(kMasterVolume, _volume))
        Core::Logger::LogWarning(kLevelManagerTag, std::string("No mixer with the exposed parameter \"") + kMasterVolume + "\"");
}

// The first matching entry wins, so a later duplicate of the same skin is never returned. An entry
// whose material handle is empty also gives null.
Engine::Material* LevelManager::GetSkin(int _version, Data::WeaponSkin _skin) const {
    const std::vector<Skin>* table = _version == 0 ? &m_Skins_V1 : (_version == 1 ? &m_Skins_V2 : nullptr);
    if (!table) return nullptr;
    for (const Skin& entry : *table)
        if (entry.m_Skin == _skin) return entry.m_Mat.Get();
    return nullptr;
}

// Writes into the shared remote data by list position: of three entries the first gets 1 and the
// last 3.
void LevelManager::SetRemoteBossDataIndex() {
    auto& entries = Data::Remote::RemoteVariables::Instance()->m_BossData.m_Datas;
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].m_dataIndex = static_cast<std::int32_t>(i) + 1;
}

}  // namespace Tarnel::Managers

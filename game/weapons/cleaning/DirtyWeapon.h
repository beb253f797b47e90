#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/CoverageCounter.h"
#include "engine/render/Material.h"
#include "engine/reflect/FieldNote.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/events/EventParams.h"
#include "game/weapons/WeaponData.h"

// A rusty weapon lying in the mud. The water jet paints it clean; once the cleaned share passes
// the threshold, and the jet is strong enough for its level, it flies to the runner and becomes a
// carried weapon.
class DirtyWeapon : public Engine::Component {
public:
    std::string m_Id = "DirtyWeapon_";  // key of the remote tuning entry
    glm::vec3 m_StartRotation{0.0f, 180.0f, 0.0f};  // Euler degrees the mesh turns to on its way to the runner
    std::int32_t m_Level = 1;
    float m_CleanedPercentThreshold = 90.0f;
    float m_CleaningCheckDelay = 0.15f;  // seconds between cleaning checks
    Engine::Color m_ColorCleared{1, 1, 1, 1};
    Engine::Color m_ColorNegative{1, 0, 0, 1};
    glm::vec3 m_ResizeMultiplier{1.0f};
    Engine::Handle<Engine::SceneObject> m_MeshContainer;  // scaled by level
    Engine::Handle<Engine::SceneObject> m_Mesh;           // flies to the runner when cleaned
    Engine::Handle<Engine::CoverageCounter> m_ChannelCounter;
    Engine::Handle<Engine::TextLabel> m_LevelText;
    Engine::Handle<Engine::Image> m_WashFill;
    ENGINE_NOTE(DirtyWeapon, m_WashFill,
                "filled with the washed share of the threshold; red while the jet is too weak; hidden once washed", "")
    Engine::Handle<Tarnel::Game::WeaponData> m_WeaponData;
    std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;  // slot 1 holds the skin material
    Engine::Handle<Engine::FeedbackSequence> m_SuccessCleaningFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_FailCleaningFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_FullClearedFeedbacks;
    bool m_isCleaning = false;
    bool m_isFullCleared = false;
    float m_LastCheckCleaningTime = 0.0f;
    float m_LastCheckClearelableActionTime = 0.0f;
    float m_LastPercent = 0.0f;

    // Whether the jet level reaches this weapon's level.
    bool IsClearelable() const;
    float CalculateMaxClearPercent() const { return IsClearelable() ? 100.0f : 50.0f; }
    void SetSkinMaterial(Engine::Material* mat);
    void InitRemoteDatas();
    void ResizeMesh();
    void FullClear();

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(DirtyWeapon, (Engine::Component),
                         (m_Id, m_StartRotation, m_Level, m_CleanedPercentThreshold, m_CleaningCheckDelay,
                          m_ColorCleared, m_ColorNegative, m_ResizeMultiplier, m_MeshContainer, m_Mesh,
                          m_ChannelCounter, m_LevelText, m_WashFill, m_WeaponData, m_Renderers, m_SuccessCleaningFeedbacks,
                          m_FailCleaningFeedbacks, m_FullClearedFeedbacks, m_isCleaning, m_isFullCleared,
                          m_LastCheckCleaningTime, m_LastCheckClearelableActionTime, m_LastPercent),
                         (), ())

private:
    void ApplySkin();
    void ShowWashProgress(float percent);
    void OnLevelSetupEnd(const Tarnel::Managers::EventParams*);
    void OnSkinBtnIncrease(const Tarnel::Managers::EventParams*);
    void OnSkinSelected(const Tarnel::Managers::EventParams*);

    Engine::Color m_washColor{1, 1, 1, 1};  // the fill's colour as content sets it
};

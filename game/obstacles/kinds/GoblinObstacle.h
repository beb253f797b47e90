#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/data/TemplateRef.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLabel.h"
#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// A goblin that throws coins as it loses health (one coin per m_CreateMoneyPercent points of
// health lost) instead of paying when broken. A moving one starts running once it is hit.
class GoblinObstacle : public Obstacle {
public:
    enum class Type : std::int32_t { Standing = 0, Aiming = 1, Death = 2, Moving = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Standing, Aiming, Death, Moving)

    std::string m_LevelPrefix = "Lv. ";
    Type m_Type = Type::Standing;
    std::int32_t m_HitCount = 5;
    float m_ShootDelay = 1.0f;
    glm::vec2 m_BarRemap{-1.0f, 1.5f};
    Engine::Handle<Engine::TextLabel> m_LevelText;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Renderer> m_Renderer;
    Engine::Handle<Engine::SceneObject> m_MoneyCreatorTransform;
    Engine::TemplateRef m_ReferenceMoney;  // a coin with a MoneyFlyable
    Engine::Handle<Engine::SceneObject> m_ParentRef;  // where thrown coins live: the level
    std::int32_t m_MaxHealth = 0;
    std::int32_t m_Health = 0;
    bool m_isFinishObstacle = false;
    float m_Frequency = 1.0f;
    float m_Amplitude = 1.0f;
    float m_ForwardMoveSpeed = 2.0f;  // world units per second
    bool m_BulletInteracted = false;
    float m_RangeXMin = 0.0f;
    float m_RangeXMax = 0.0f;
    float m_RangeYMin = 0.0f;
    float m_RangeYMax = 0.0f;
    float m_UpForce = 0.0f;
    float m_ForwardForce = 0.0f;
    std::int32_t m_MoneyValue = 0;  // coins' value each
    std::int32_t m_CreateMoneyPercent = 0;
    std::int32_t m_DecreaseValue = 0;
    std::int32_t m_hitMaxPercent = 100;  // health percentage down to which coins were thrown

    void OnEnabled() override;
    void OnFrame() override;
    void OnInteraction(Engine::Collider& _collider) override;
    void Break() override;

    BOOST_DESCRIBE_CLASS(GoblinObstacle, (Obstacle),
                         (m_LevelPrefix, m_Type, m_HitCount, m_ShootDelay, m_BarRemap, m_LevelText, m_Animator,
                          m_Renderer, m_MoneyCreatorTransform, m_ReferenceMoney, m_ParentRef, m_MaxHealth, m_Health,
                          m_isFinishObstacle, m_Frequency, m_Amplitude, m_ForwardMoveSpeed, m_BulletInteracted,
                          m_RangeXMin, m_RangeXMax, m_RangeYMin, m_RangeYMax, m_UpForce, m_ForwardForce, m_MoneyValue,
                          m_CreateMoneyPercent, m_DecreaseValue, m_hitMaxPercent),
                         (), ())

protected:
    Refresh RefreshMode() const override { return Refresh::OnLevelSetupAndInPlay; }
    void RefreshElements() override;

private:
    void DropCoins();
    void ThrowCoin();
};

}  // namespace Tarnel::RunnerGenerator

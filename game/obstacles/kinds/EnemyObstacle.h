#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLabel.h"
#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// An enemy with a level label and a health bar; an aiming one turns aside and fires its rifle.
// Broken, it pays its starting health as money.
class EnemyObstacle : public Obstacle {
public:
    enum class Type : std::int32_t { Standing = 0, Aiming = 1, Death = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Standing, Aiming, Death)

    std::string m_LevelPrefix = "Lv. ";
    Type m_Type = Type::Standing;
    std::int32_t m_HitCount = 5;
    float m_ShootDelay = 1.0f;  // seconds between the rifle's shots
    glm::vec2 m_BarRemap{-1.0f, 1.5f};  // the bar material's "_Percent" at no health and at full health
    Engine::Handle<Engine::TextLabel> m_LevelText;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Renderer> m_Renderer;
    Engine::Handle<Engine::SceneObject> m_EnemyWeapon_Rifle;
    std::int32_t m_MaxHealth = 0;
    std::int32_t m_Health = 0;
    bool m_isFinishObstacle = false;  // keeps its stored health
    std::int32_t m_DecreaseValue = 0;

    void OnStart() override;
    void OnFrame() override;
    void OnInteraction(Engine::Collider& _collider) override;
    void Break() override;
    void HitDamage(float _damage);

    BOOST_DESCRIBE_CLASS(EnemyObstacle, (Obstacle),
                         (m_LevelPrefix, m_Type, m_HitCount, m_ShootDelay, m_BarRemap, m_LevelText, m_Animator,
                          m_Renderer, m_EnemyWeapon_Rifle, m_MaxHealth, m_Health, m_isFinishObstacle, m_DecreaseValue),
                         (), ())

protected:
    Refresh RefreshMode() const override { return Refresh::OnLevelSetupAndInPlay; }
    void RefreshElements() override;

private:
    void SetBarPercent(float percent);
};

}  // namespace Tarnel::RunnerGenerator

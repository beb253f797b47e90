#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/ui/TextLabel.h"
#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// An explosive barrel: shot down, it blows up and takes every enemy within m_Radius with it,
// and pays its starting health as money.
class BarrelScript : public Obstacle {
public:
    glm::vec3 m_Center{0.0f};  // centre of the blast, from the barrel's position
    float m_Radius = 0.0f;
    Engine::Handle<Engine::TextLabel> m_HealthText;
    bool m_isExploded = false;
    std::int32_t m_MaxHealth = 0;
    std::int32_t m_Health = 0;
    std::int32_t m_HitCount = 5;
    std::int32_t m_DecreaseValue = 0;

    void OnStart() override;
    void OnInteraction(Engine::Collider& _collider) override;
    void Break() override;
    void HitDamage(float _damage);

    BOOST_DESCRIBE_CLASS(BarrelScript, (Obstacle),
                         (m_Center, m_Radius, m_HealthText, m_isExploded, m_MaxHealth, m_Health, m_HitCount,
                          m_DecreaseValue),
                         (), ())

protected:
    Refresh RefreshMode() const override { return Refresh::Never; }

private:
    void Explode();
    void ShowHealth();
};

}  // namespace Tarnel::RunnerGenerator

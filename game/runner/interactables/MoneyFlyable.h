#pragma once

#include <cstdint>

#include "game/runner/interactables/Collectible.h"

// A coin thrown by a goblin: collected like any money; the goblin sets m_Money on each coin.
class MoneyFlyable : public Tarnel::RunnerGenerator::Collectible {
public:
    bool m_UseIncomeMoneyUI = false;
    std::int32_t m_Money = 50;
    bool m_isGround = false;

    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(MoneyFlyable, (Tarnel::RunnerGenerator::Collectible), (m_UseIncomeMoneyUI, m_Money, m_isGround),
                         (), ())
};

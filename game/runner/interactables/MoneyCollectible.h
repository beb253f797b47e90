/*
 * Declares the coin pick-up, whose amount and choice of payment path are handed to the shared
 * money payment when it is taken.
 */
#pragma once

#include <cstdint>

#include "game/runner/interactables/Collectible.h"

// Coins lying on the track.
class MoneyCollectible : public Tarnel::RunnerGenerator::Collectible {
public:
    // Set, the amount goes through the money burst; clear, it is credited at once.
    bool m_UseIncomeMoneyUI = false;
    std::int32_t m_Money = 50;
    bool m_isGround = false;

    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(MoneyCollectible, (Tarnel::RunnerGenerator::Collectible),
                         (m_UseIncomeMoneyUI, m_Money, m_isGround), (), ())
};

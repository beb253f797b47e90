/*
 * Pays the amount the coin holds at the moment it is taken, after the shared collectible reaction
 * has run.
 */
#include "game/runner/interactables/MoneyFlyable.h"

#include "engine/reflect/Registration.h"
#include "game/runner/interactables/MoneyIncome.h"

ENGINE_REGISTER_COMPONENT(MoneyFlyable)

void MoneyFlyable::OnInteraction(Engine::Collider& _collider) {
    Collectible::OnInteraction(_collider);
    Tarnel::RunnerGenerator::PayMoneyPickUp(m_UseIncomeMoneyUI, m_Money, GetTransform());
}

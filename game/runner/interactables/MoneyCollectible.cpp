/*
 * Runs the shared collectible reaction first, then pays the coin's amount with its own transform
 * as the origin of the burst.
 */
#include "game/runner/interactables/MoneyCollectible.h"

#include "engine/reflect/Registration.h"
#include "game/runner/interactables/MoneyIncome.h"

ENGINE_REGISTER_COMPONENT(MoneyCollectible)

void MoneyCollectible::OnInteraction(Engine::Collider& _collider) {
    Collectible::OnInteraction(_collider);
    Tarnel::RunnerGenerator::PayMoneyPickUp(m_UseIncomeMoneyUI, m_Money, GetTransform());
}

/*
 * On a jackpot it switches the runner's spline follower to random connections; an ordinary pass,
 * or a runner without a spline controller, leaves everything as it was.
 */
#include "game/slots/SlotData_Money.h"

#include "engine/reflect/Registration.h"
#include "engine/spline/SplineFollower.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_ASSET(SlotData_Money)

void SlotData_Money::ApplyData(bool isJackPot) {
    if (!isJackPot) return;
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (runner && runner->m_SplineController)
        runner->m_SplineController->m_ConnectionBehaviour = Engine::SplineFollower::ConnectionBehaviour::Random;
}

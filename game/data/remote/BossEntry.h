#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Color.h"
#include "game/data/remote/BossWave.h"
#include "game/data/remote/FinishType.h"

namespace Tarnel::Data::Remote {

// How one level's finish and boss are set up.
class BossEntry {
public:
    std::int32_t m_dataIndex = 0;  // one-based position, numbered by the level manager
    bool m_isSoloLevelActive = false;
    FinishType m_FinishType = FinishType::Finish_1;
    Engine::Color m_Color = Engine::Color::Clear();
    float m_HealthMultiply = 0.0f;
    float m_CoinValue = 0.0f;
    float m_BossSpeed = 0.0f;  // seconds of the boss's walk to the character
    float m_BossAnimatorSpeed = 0.0f;
    float m_BossZPosition = 0.0f;
    Engine::AnimationCurve m_PosCurveX;  // sideways movement
    std::int32_t m_DivisionCount = 1;
    Engine::Gradient m_ChildGradient;  // colours of the spawner's and divider's minions
    std::vector<BossWave> m_WaveData;
    std::vector<std::int32_t> m_ShieldOpenPercentList;
    float m_ShieldTime = 3.0f;
    std::int32_t m_SoloDiedEnemyIndex = 1;

    BOOST_DESCRIBE_CLASS(BossEntry, (),
                         (m_dataIndex, m_isSoloLevelActive, m_FinishType, m_Color, m_HealthMultiply, m_CoinValue,
                          m_BossSpeed, m_BossAnimatorSpeed, m_BossZPosition, m_PosCurveX, m_DivisionCount, m_ChildGradient, m_WaveData,
                          m_ShieldOpenPercentList, m_ShieldTime, m_SoloDiedEnemyIndex),
                         (), ())
};

}  // namespace Tarnel::Data::Remote

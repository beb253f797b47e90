#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/boss/ArmorPiece.h"
#include "game/boss/BossController.h"

namespace Tarnel::Game {

// The armoured boss: its plates fly off one by one as its health drops below their thresholds.
class BossController_Armor : public BossController {
public:
    std::vector<ArmorPiece> m_ArmorPieces;

    void Damage(std::int32_t _damage) override;


    BOOST_DESCRIBE_CLASS(BossController_Armor, (BossController), (m_ArmorPieces), (), ())
};

}  // namespace Tarnel::Game

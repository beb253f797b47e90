#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/data/remote/BossEntry.h"
#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

// The boss finishes: a level uses entry (level index mod count).
class BossData : public Core::Data::RemoteData {
public:
    std::vector<BossEntry> m_Datas;
    std::vector<float> m_LevelLoopMultiplyCoin;  // coin multipliers by loop level

    BOOST_DESCRIBE_CLASS(BossData, (), (m_Datas, m_LevelLoopMultiplyCoin), (), ())
};

}  // namespace Tarnel::Data::Remote

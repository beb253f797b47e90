#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/data/remote/PopupLevelData.h"

namespace Tarnel::Data::Remote {

// One level-triggered popup and the levels it opens at.
class PopupEntry {
public:
    std::string m_PopupName;  // a designer label
    std::vector<PopupLevelData> m_LevelDatas;

    BOOST_DESCRIBE_CLASS(PopupEntry, (), (m_PopupName, m_LevelDatas), (), ())
};

}  // namespace Tarnel::Data::Remote

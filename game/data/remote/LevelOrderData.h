#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

// The level scene names of one pass through the levels, in play order.
class LevelOrderData : public Core::Data::RemoteData {
public:
    std::vector<std::string> m_LevelList;

    BOOST_DESCRIBE_CLASS(LevelOrderData, (), (m_LevelList), (), ())
};

}  // namespace Tarnel::Data::Remote

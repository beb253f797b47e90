#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "game/data/local/LocalData.h"

namespace Tarnel::Data::Local {

// The saved level of one incremental property.
class IncrementalProperty : public Core::Data::Local::LocalData<IncrementalProperty> {
public:
    std::string m_Id;
    std::int32_t m_LevelIndex = 0;

    BOOST_DESCRIBE_CLASS(IncrementalProperty, (), (m_Id, m_LevelIndex), (), ())
};

}  // namespace Tarnel::Data::Local

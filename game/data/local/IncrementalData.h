#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/data/local/IncrementalProperty.h"

namespace Tarnel::Data::Local {

// The saved levels of the incremental properties, in the incremental manager's order.
class IncrementalData : public Core::Data::Local::LocalData<IncrementalData> {
public:
    std::vector<IncrementalProperty> m_Data;

    BOOST_DESCRIBE_CLASS(IncrementalData, (), (m_Data), (), ())
};

}  // namespace Tarnel::Data::Local

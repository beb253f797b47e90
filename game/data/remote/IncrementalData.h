#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/data/remote/RemoteData.h"
#include "game/incremental/IncrementalProperty.h"

namespace Tarnel::Data::Remote {

// The incremental upgrade tables. The properties here also hold each one's reached level while
// the game runs.
class IncrementalData : public Core::Data::RemoteData {
public:
    std::vector<IncrementalIdle::IncrementalProperty> m_List;

    BOOST_DESCRIBE_CLASS(IncrementalData, (), (m_List), (), ())
};

}  // namespace Tarnel::Data::Remote

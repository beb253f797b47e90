#pragma once

#include <boost/describe/class.hpp>

namespace Tarnel::Data::Remote {

// One segment of the reward multiplier meter.
class ChancemeterEntry {
public:
    float m_Value = 0.0f;  // the reward multiplier

    BOOST_DESCRIBE_CLASS(ChancemeterEntry, (), (m_Value), (), ())
};

}  // namespace Tarnel::Data::Remote

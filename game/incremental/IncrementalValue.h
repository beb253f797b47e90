#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace Tarnel::IncrementalIdle {

// One level of an incremental property: what it costs to reach, and the value it gives.
class IncrementalValue {
public:
    std::int64_t m_Cost = 0;
    float m_Value = 0.0f;

    BOOST_DESCRIBE_CLASS(IncrementalValue, (), (m_Cost, m_Value), (), ())
};

}  // namespace Tarnel::IncrementalIdle

#pragma once

#include <boost/describe/class.hpp>

#include "game/incremental/IncrementalValue.h"

namespace Tarnel::IncrementalIdle {

// A level that also carries a stamina cap; kept for content that has it.
class StaminaValue : public IncrementalValue {
public:
    float m_MaxStamina = 0.0f;

    BOOST_DESCRIBE_CLASS(StaminaValue, (IncrementalValue), (m_MaxStamina), (), ())
};

}  // namespace Tarnel::IncrementalIdle

#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tarnel::Data {

// The production stage a build belongs to; some rewards and the multiplier meter depend on it.
enum class ProductionType : std::int32_t {
    Prototype = 0,
    SoftLaunch = 1,
    Launch = 2,
};
BOOST_DESCRIBE_ENUM(ProductionType, Prototype, SoftLaunch, Launch)

}  // namespace Tarnel::Data

#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tarnel::Data::Remote {

// Which finish a level ends in; Finish_Bonus levels are reported to analytics as bonus levels.
enum class FinishType : std::int32_t {
    Finish_1 = 0,
    Finish_2 = 1,
    Finish_3 = 2,
    Finish_4 = 3,
    Finish_5 = 4,
    Finish_6 = 5,
    Finish_7 = 6,
    Finish_Bonus = 7,
};
BOOST_DESCRIBE_ENUM(FinishType, Finish_1, Finish_2, Finish_3, Finish_4, Finish_5, Finish_6, Finish_7, Finish_Bonus)

}  // namespace Tarnel::Data::Remote

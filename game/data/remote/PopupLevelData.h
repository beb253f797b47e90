#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace Tarnel::Data::Remote {

// When a popup opens and the number it uses.
class PopupLevelData {
public:
    // One-based level number whose tap-to-play step opens the popup, modulo one pass's length.
    std::int32_t m_OpenLevelIndex = 0;
    std::int32_t m_integerData = 0;

    BOOST_DESCRIBE_CLASS(PopupLevelData, (), (m_OpenLevelIndex, m_integerData), (), ())
};

}  // namespace Tarnel::Data::Remote

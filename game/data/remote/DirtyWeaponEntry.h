#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace Tarnel::Data::Remote {

// The tuning of one dirty weapon of the cleaning phase, matched by the weapon's id.
class DirtyWeaponEntry {
public:
    std::string m_Id = "DirtyWeapon_";
    std::int32_t m_Level = 1;
    float m_CleanedPercentThreshold = 90.0f;  // percent of the surface that counts as clean
    glm::vec3 m_ResizeMultiplier{1.0f, 1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(DirtyWeaponEntry, (), (m_Id, m_Level, m_CleanedPercentThreshold, m_ResizeMultiplier), (), ())
};

}  // namespace Tarnel::Data::Remote

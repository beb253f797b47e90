#pragma once

#include <boost/describe/class.hpp>

#include "game/data/local/LocalData.h"

namespace Tarnel::Data::Local {

class SettingsData : public Core::Data::Local::LocalData<SettingsData> {
public:
    bool m_IsSoundOn = true;
    bool m_IsHapticOn = true;
    // Set once the settings were seeded from the remote defaults, so that happens only once.
    bool m_Remote = false;

    BOOST_DESCRIBE_CLASS(SettingsData, (), (m_IsSoundOn, m_IsHapticOn, m_Remote), (), ())
};

}  // namespace Tarnel::Data::Local

/*
 * Gathers the tuning entries of the dirty weapons in one list, where the id and not the position
 * identifies an entry.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/data/remote/DirtyWeaponEntry.h"
#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

class DirtyWeaponData : public Core::Data::RemoteData {
public:
    std::vector<DirtyWeaponEntry> m_Datas;

    BOOST_DESCRIBE_CLASS(DirtyWeaponData, (), (m_Datas), (), ())
};

}  // namespace Tarnel::Data::Remote

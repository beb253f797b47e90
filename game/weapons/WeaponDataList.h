/*
 * Declares the shared list of weapon assets; access to the one instance comes from the singleton
 * base, instantiated on this class itself, which adds only the handles.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "game/core/singleton/SingletonScriptableObject.h"
#include "game/weapons/WeaponData.h"

namespace Tarnel::Game {

// Every player weapon, in evolution order.
class WeaponDataList : public Core::Utilities::SingletonScriptableObject<WeaponDataList> {
public:
    std::vector<Engine::Handle<WeaponData>> m_Datas;

    BOOST_DESCRIBE_CLASS(WeaponDataList, (Core::Utilities::SingletonScriptableObject<WeaponDataList>), (m_Datas), (),
                         ())
};

}  // namespace Tarnel::Game

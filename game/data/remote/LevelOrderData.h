#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

// The level scene names of one pass through the levels, in play order.
class LevelOrderData : public Core::Data::RemoteData {
public:
    // The game's own scenes, loaded for the whole run: never a level.
    static constexpr const char* kBootScene = "LoaderScene";
    static constexpr const char* kUIScene = "UIScene";

    std::vector<std::string> m_LevelList;

    // Why the list cannot be played (no name, an empty name, or one of the game's own scenes),
    // with the JSON pointer of the bad entry; empty when it can.
    std::string Problem() const;

    BOOST_DESCRIBE_CLASS(LevelOrderData, (), (m_LevelList), (), ())
};

}  // namespace Tarnel::Data::Remote

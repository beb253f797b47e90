/*
 * Checks a level list entry by entry and describes the first one that rules it out;
 * RemoteVariables asks this before a parsed list replaces the one in use.
 */
#include "game/data/remote/LevelOrderData.h"

namespace Tarnel::Data::Remote {

std::string LevelOrderData::Problem() const {
    if (m_LevelList.empty()) return "at /m_LevelList: the level list is empty";
    for (std::size_t i = 0; i < m_LevelList.size(); ++i) {
        const std::string& name = m_LevelList[i];
        // Positions count from zero, so a bad second name is reported at /m_LevelList/1.
        const std::string where = "at /m_LevelList/" + std::to_string(i) + ": ";
        if (name.empty()) return where + "an empty scene name";
        if (name == kBootScene) return where + "'" + name + "' is the boot scene, not a level";
        if (name == kUIScene) return where + "'" + name + "' is the interface scene, not a level";
    }
    return {};
}

}  // namespace Tarnel::Data::Remote

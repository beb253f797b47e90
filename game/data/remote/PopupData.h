/*
 * Lists the popups that open by level; JSON without this list gives an empty one, not the asset's
 * popups.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/data/remote/PopupEntry.h"
#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

class PopupData : public Core::Data::RemoteData {
public:
    std::vector<PopupEntry> m_PopUpData;

    BOOST_DESCRIBE_CLASS(PopupData, (), (m_PopUpData), (), ())
};

}  // namespace Tarnel::Data::Remote

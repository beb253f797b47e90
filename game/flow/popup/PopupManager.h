#pragma once

#include <boost/describe/class.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/handle/Handle.h"
#include "game/data/remote/PopupData.h"
#include "game/flow/events/EventParams.h"
#include "game/ui/core/Screen.h"

namespace Tarnel::UI {
class BasePopupScript;
}

namespace Tarnel::Managers {

// Opens the designers' offer popups on the tap-to-play step of the levels the remote popup
// table names. Entry i of m_PopupList is the popup of entry i of that table.
class PopupManager : public Core::UI::Screen<PopupManager> {
public:
    // Returned by GetPopupIntegerData when no entry is scheduled for the coming level.
    static constexpr std::int32_t kNoPopupData = 99;

    std::vector<Engine::Handle<UI::BasePopupScript>> m_PopupList;

    struct Match {
        std::size_t m_Popup = 0;        // position in the table, and in m_PopupList
        std::int32_t m_IntegerData = 0;
    };
    // The first entry, in table order and then level order, whose m_OpenLevelIndex equals
    // _levelNumber modulo _levelsPerPass. No pass length, no match.
    static std::optional<Match> FindEntry(const Data::Remote::PopupData& _table, std::int32_t _levelNumber,
                                          std::size_t _levelsPerPass);

    // Opens the popup scheduled for the coming level, except at the run's first tap-to-play.
    void CheckOpenPopup();
    std::int32_t GetPopupIntegerData() const;

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(PopupManager, (Core::UI::Screen<PopupManager>), (m_PopupList), (), ())

private:
    static std::optional<Match> ComingLevelEntry();
    void OnWaitTapToPlayStart(const EventParams*);
};

}  // namespace Tarnel::Managers

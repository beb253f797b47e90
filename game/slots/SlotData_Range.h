#pragma once

#include "game/slots/BaseSlotData.h"

// Changes the range of the single-weapon controller's statistics.
class SlotData_Range : public BaseSlotData {
public:
    using BaseSlotData::BaseSlotData;

    void ApplyData(bool isJackPot) override;

    BOOST_DESCRIBE_CLASS(SlotData_Range, (BaseSlotData), (), (), ())
};

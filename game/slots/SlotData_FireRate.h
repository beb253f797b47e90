#pragma once

#include "game/slots/BaseSlotData.h"

// Changes the carried weapons' fire rate; every path is bounded by the fire-rate limits.
class SlotData_FireRate : public BaseSlotData {
public:
    using BaseSlotData::BaseSlotData;

    void ApplyData(bool isJackPot) override;

    BOOST_DESCRIBE_CLASS(SlotData_FireRate, (BaseSlotData), (), (), ())
};

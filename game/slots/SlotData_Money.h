#pragma once

#include "game/slots/BaseSlotData.h"

// The money bonus: on a jackpot the runner takes a randomly chosen connected spline (the bonus
// money road) at its next spline connection.
class SlotData_Money : public BaseSlotData {
public:
    using BaseSlotData::BaseSlotData;

    void ApplyData(bool isJackPot) override;

    BOOST_DESCRIBE_CLASS(SlotData_Money, (BaseSlotData), (), (), ())
};

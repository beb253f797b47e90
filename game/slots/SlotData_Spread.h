#pragma once

#include "game/slots/BaseSlotData.h"

// Sets the number of bullets per shot; only the Equal operation does anything.
class SlotData_Spread : public BaseSlotData {
public:
    using BaseSlotData::BaseSlotData;

    void ApplyData(bool isJackPot) override;

    BOOST_DESCRIBE_CLASS(SlotData_Spread, (BaseSlotData), (), (), ())
};

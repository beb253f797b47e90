/*
 * Adds only an ApplyData override; the operation, its operand and Clone come from BaseSlotData.
 */
#pragma once

#include "game/slots/BaseSlotData.h"

// Changes the carried weapons' damage.
class SlotData_Damage : public BaseSlotData {
public:
    using BaseSlotData::BaseSlotData;

    void ApplyData(bool isJackPot) override;

    BOOST_DESCRIBE_CLASS(SlotData_Damage, (BaseSlotData), (), (), ())
};

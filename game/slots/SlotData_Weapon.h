#pragma once

#include <cstdint>

#include "game/slots/BaseSlotData.h"

// The weapon bonus: on a jackpot the single-weapon controller moves m_UpperWeaponLevel weapons up
// its list.
class SlotData_Weapon : public BaseSlotData {
public:
    std::int32_t m_UpperWeaponLevel = 0;

    using BaseSlotData::BaseSlotData;

    void ApplyData(bool isJackPot) override;

    BOOST_DESCRIBE_CLASS(SlotData_Weapon, (BaseSlotData), (m_UpperWeaponLevel), (), ())
};

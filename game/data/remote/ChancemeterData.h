/*
 * Holds the reward multiplier meter's segments and timing; the whole record is replaced together,
 * so JSON that leaves out m_Datas gives a meter with no segments.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "game/data/remote/ChancemeterEntry.h"
#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

class ChancemeterData : public Core::Data::RemoteData {
public:
    std::vector<ChancemeterEntry> m_Datas;
    float m_BtnCollectShowDelay = 3.0f;  // seconds before the collect button shows
    float m_IndicatorSpeed = 3.0f;

    BOOST_DESCRIBE_CLASS(ChancemeterData, (), (m_Datas, m_BtnCollectShowDelay, m_IndicatorSpeed), (), ())
};

}  // namespace Tarnel::Data::Remote

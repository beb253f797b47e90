#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "game/data/local/LocalData.h"

namespace Tarnel::Data::Local {

// One currency balance. No bound is enforced: spending more than the balance leaves it negative.
class Currency : public Core::Data::Local::LocalData<Currency> {
public:
    std::string GroupTitle = "Coin";  // a label, never saved
    std::int64_t m_Value = 0;
    std::int64_t m_MaxValue = 0;  // carried in the file; nothing reads it

    Currency() = default;
    explicit Currency(std::string _title) : GroupTitle(std::move(_title)) {}

    BOOST_DESCRIBE_CLASS(Currency, (), (m_Value, m_MaxValue), (), ())
};

}  // namespace Tarnel::Data::Local

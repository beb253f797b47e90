#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "game/data/local/Currency.h"

namespace Tarnel::Data::Local {

// A group of currencies (the game has one, the coin), labelled by its group title.
class CurrencyData : public Core::Data::Local::LocalData<CurrencyData> {
public:
    std::string GroupTitle;  // "Currency" or "In Game Currency"; never saved
    Currency m_Coin{"Coin"};

    CurrencyData() = default;
    explicit CurrencyData(std::string _groupTitle) : GroupTitle(std::move(_groupTitle)) {}

    BOOST_DESCRIBE_CLASS(CurrencyData, (), (m_Coin), (), ())
};

}  // namespace Tarnel::Data::Local

#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Tarnel::Core::Data {

// The raw JSON last stored for one remote key stem.
class RemoteOutPut {
public:
    std::string m_Key;
    std::string m_OutPut;

    BOOST_DESCRIBE_CLASS(RemoteOutPut, (), (m_Key, m_OutPut), (), ())
};

}  // namespace Tarnel::Core::Data

#pragma once

#include <boost/core/demangle.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine::Reflect {

// A qualified C++ name without its namespaces and template arguments' scopes:
// "Tarnel::Data::PlayerData" gives "PlayerData". Content files name types this way.
inline std::string ShortName(std::string_view qualified) {
    const auto angle = qualified.find('<');
    const auto head = qualified.substr(0, angle);
    const auto colon = head.rfind("::");
    return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 2));
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortName(boost::core::demangle(typeid(T).name()));
    return name;
}

}  // namespace Engine::Reflect

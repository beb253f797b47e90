#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace Tarnel::Managers {

// The parameters of one raise: string keys, values of any type. The raiser makes it; listeners
// read it during the call only. Raises without parameters pass null.
using EventParams = std::unordered_map<std::string, std::any>;

}  // namespace Tarnel::Managers

#pragma once

#include <string>
#include <typeinfo>

namespace Tarnel::Core::Utilities {

// The full, namespace-qualified name of a type ("Tarnel::Managers::GameManager"), for messages.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace Tarnel::Core::Utilities

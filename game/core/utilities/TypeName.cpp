/*
 * Turns a mangled type name into a readable one, or returns it unchanged when demangling fails.
 */
#include "game/core/utilities/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarnel::Core::Utilities {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Tarnel::Core::Utilities

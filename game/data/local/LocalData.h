#pragma once

namespace Tarnel::Core::Data::Local {

// Base of the saved records. Records are plain values that own everything they hold, so a copy
// is already a deep copy of equal content; Clone() says so where the save asks for one.
template <class T>
class LocalData {
public:
    T Clone() const { return static_cast<const T&>(*this); }
};

}  // namespace Tarnel::Core::Data::Local

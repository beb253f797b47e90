#pragma once

#include <memory>
#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {

// A run-time copy of a data asset, named `name`: a new object of the source's own registered type
// (a copy made through a base is still of the derived type) with every described field copied.
// Owned objects are copied deeply; references to other assets and to scene objects are kept.
// The caller owns the copy; it is not in the asset library, so content cannot name it. Null, with
// the problem logged, when the source's type is not registered.
std::unique_ptr<DataAsset> CopyAsset(const DataAsset& source, std::string name);

template <class T>
std::unique_ptr<T> CopyAsset(const T& source, std::string name) {
    std::unique_ptr<DataAsset> copy = CopyAsset(static_cast<const DataAsset&>(source), std::move(name));
    // Of the source's own type, hence a T.
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

}  // namespace Engine

#pragma once

#include "engine/object/Object.h"

namespace Engine {

// Designer data loaded from a content file and kept for the whole run (or copied at run time).
// The asset's name is its file's name without the extension.
class DataAsset : public Object {
public:
    using Object::Object;
};

}  // namespace Engine

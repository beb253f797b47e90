#pragma once

#include "engine/render/MaterialProperties.h"

namespace Engine {

// Per-renderer overrides of material properties: a renderer draws its materials with the
// block's values on top, so many renderers can share one material and still differ.
class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace Engine

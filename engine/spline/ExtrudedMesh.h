#pragma once

#include "engine/render/MeshData.h"

namespace Engine {

// Triangles made by extruding a cross-section along a spline, in the local space of the
// object that owns the extrusion. u runs across the cross-section, v is the distance along the
// spline in world units, so a material's tiling sets how often a texture repeats.
using ExtrudedMesh = MeshData;

}  // namespace Engine

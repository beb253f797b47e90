#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/MeshKind.h"

namespace Engine {

// The built-in unit primitives, in the sizes content is authored for: a box of side 1, a sphere
// of diameter 1, a capsule and a cylinder of diameter 1 and height 2 standing on the Y axis,
// and a plane 10 x 10 facing +Y. All are centred on the origin.
class PrimitiveMesh {
public:
    // Empty for None and Named, which are not primitives.
    static MeshData Build(MeshKind kind);

    static MeshData Box();
    static MeshData Sphere(int segments = 24, int rings = 16);
    static MeshData Capsule(int segments = 24, int ringsPerCap = 8);
    static MeshData Cylinder(int segments = 24);
    static MeshData Plane();
    // A unit square in the XY plane facing -Z (towards a camera looking along +Z), uv 0..1.
    static MeshData Quad();
};

}  // namespace Engine

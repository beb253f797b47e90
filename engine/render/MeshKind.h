#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

// What a renderer draws: one of the built-in unit primitives, or the mesh file it names.
enum class MeshKind { None, Box, Sphere, Capsule, Cylinder, Plane, Named };
BOOST_DESCRIBE_ENUM(MeshKind, None, Box, Sphere, Capsule, Cylinder, Plane, Named)

// The radius of a sphere around the unit primitive (PrimitiveMesh's sizes); 0 for no primitive
// (none, or a mesh file, whose size is not known here).
inline float BoundingRadius(MeshKind mesh) {
    switch (mesh) {
    case MeshKind::Box: return 0.8661f;
    case MeshKind::Sphere: return 0.5f;
    case MeshKind::Capsule: return 1.0f;
    case MeshKind::Cylinder: return 1.1181f;
    case MeshKind::Plane: return 7.0711f;
    case MeshKind::None:
    case MeshKind::Named: break;
    }
    return 0.0f;
}

}  // namespace Engine

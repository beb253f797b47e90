#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

// What a renderer draws: one of the built-in unit primitives, or the mesh file it names.
enum class MeshKind { None, Box, Sphere, Capsule, Cylinder, Plane, Named };
BOOST_DESCRIBE_ENUM(MeshKind, None, Box, Sphere, Capsule, Cylinder, Plane, Named)

}  // namespace Engine

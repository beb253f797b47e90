#pragma once

#include <unordered_map>

namespace Engine {
class Object;
}

namespace Engine::Reflect {

// Maps objects of a copied hierarchy (and their components) to their copies, so that a copy's
// references to its own parts point into the copy; references to anything else stay as they were.
using ObjectRemap = std::unordered_map<const Object*, Object*>;

}  // namespace Engine::Reflect

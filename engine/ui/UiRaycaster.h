#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class World;
class Canvas;
class Graphic;

// Finds what a finger touches in the user interface: the top-most raycast-target graphic at
// a screen point, over every active screen-space root canvas. Top-most follows drawing order:
// higher sorting order first, then the later canvas; inside a canvas a child before its parent,
// a later sibling before an earlier one. Inactive objects and disabled graphics are skipped.
// The canvases are laid out first, so what is hit is what the next frame would draw.
class UiRaycaster {
public:
    static Graphic* Raycast(const World& world, glm::vec2 screenPoint);
    // The same without laying out first, for a caller whose last Raycast laid out what is there
    // now (several questions about one moment).
    static Graphic* RaycastLaidOut(const World& world, glm::vec2 screenPoint);
    // Active root screen-space canvases, the top-most first (the renderer draws them in reverse).
    static std::vector<Canvas*> CanvasesTopFirst(const World& world);
};

}  // namespace Engine

#pragma once

#include "engine/data/TemplateRef.h"
#include "engine/math/Color.h"

namespace Engine {
class SceneObject;
}

namespace Tarnel::Game {

// The burst a boss or blob shows where it is hit: made at the aim point, left behind in the
// level (so it stays where the hit was), tinted with the body's colour and gone after 2 s.
class HitEffect {
public:
    static void Spawn(const Engine::TemplateRef& effect, Engine::SceneObject* aimPoint, const Engine::Color& color);
};

}  // namespace Tarnel::Game

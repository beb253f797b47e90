#pragma once

#include <string>

#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace Testing {

// Runs frames until the operation is done (at most `limit`), returning how many it took.
inline int FramesUntilDone(TestWorld& world, const Engine::SceneManager::Operation& operation, int limit = 100) {
    int frames = 0;
    while (!operation->IsDone() && frames < limit) {
        world.Frames(1);
        ++frames;
    }
    return frames;
}

// Loads a scene beside the others and waits for it.
inline Engine::SceneManager::Operation LoadScene(TestWorld& world, const std::string& name) {
    auto operation = world.Runtime().GetScenes().Load(name);
    FramesUntilDone(world, operation);
    return operation;
}

}  // namespace Testing

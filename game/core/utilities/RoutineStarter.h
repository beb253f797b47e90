#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace Tarnel::Core {

// Runs one routine on a scene object of its own and destroys that object when the routine
// ends, so the routine outlives whoever started it (but not the active scene it was made in).
class RoutineStarter : public Engine::Component {
public:
    // Creates "<_name>_routine" in the active scene and runs the routine on it.
    static void Start(Engine::Routine routine, const std::string& _name);

private:
    Engine::Routine RunThenDestroy(Engine::Routine routine);
};

}  // namespace Tarnel::Core

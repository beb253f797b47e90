/*
 * Hosts a routine on a scene object created for it, wrapped so that the object goes away
 * afterwards.
 */
#include "game/core/utilities/RoutineStarter.h"

#include "engine/loop/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace Tarnel::Core {

void RoutineStarter::Start(Engine::Routine routine, const std::string& _name) {
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    Engine::SceneObject& object = world.CreateObject(_name + "_routine");
    auto& starter = object.AddComponent<RoutineStarter>();
    starter.StartRoutine(starter.RunThenDestroy(std::move(routine)));
}

Engine::Routine RoutineStarter::RunThenDestroy(Engine::Routine routine) {
    // The destroy has to follow this await: the routine runs on this object and would be cut off
    // with it.
    co_await std::move(routine);
    GetSceneObject().GetWorld().Destroy(GetSceneObject());
}

}  // namespace Tarnel::Core

/*
 * Declares the spawning step: what designers set, and what the step remembers between plays. The
 * settings choose the template, the place, the angle, and whether copies are made per play or
 * beforehand. The pool's state is written when the step initialises, and newObject at each play
 * that reaches the spawn. Scene objects are held through handles that may come up empty, so the
 * methods test them before use.
 */
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/TemplateRef.h"
#include "engine/feedback/DesignerEvent.h"
#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Feedbacks {

// Spawns an object (an effect, say) at a chosen place and angle: a new copy of a template each
// play, or an inactive one taken from a small pool, and reports each spawn through OnSpawn.
class TarnelFeedbackInstantiateObject : public Engine::Feedback {
public:
    // Serves the position and, through the RotationModes alias, the angle; the two are chosen
    // independently. Script takes the place from the position handed to OnPlay, but the angle from
    // the fixed m_TargetRotation.
    enum class PositionModes { FeedbackPosition = 0, Transform = 1, WorldPosition = 2, LocalPosition = 3, Script = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(PositionModes, FeedbackPosition, Transform, WorldPosition, LocalPosition, Script)
    using RotationModes = PositionModes;

    // Left unset, a play ends before anything is spawned or raised.
    Engine::TemplateRef ObjectToInstantiate;
    Engine::Handle<Engine::SceneObject> m_Parent;
    ENGINE_NOTE(TarnelFeedbackInstantiateObject, m_Parent, "parent of new copies; the reference of the LocalPosition modes",
                "")
    PositionModes PositionMode = PositionModes::FeedbackPosition;
    RotationModes m_RotationMode = RotationModes::FeedbackPosition;
    // Read only by the Transform modes; when empty it yields the origin and zero angles.
    Engine::Handle<Engine::SceneObject> TargetTransform;
    // Read only in WorldPosition mode.
    glm::vec3 TargetPosition{0.0f};
    glm::vec3 m_TargetRotation{0.0f};
    ENGINE_NOTE(TarnelFeedbackInstantiateObject, m_TargetRotation, "Euler angles for WorldPosition and Script, added to the parent's for LocalPosition", "degrees")
    glm::vec3 VfxPositionOffset{0.0f};
    // Read at initialisation as well as at each play: switched on only afterwards, it leaves the
    // pool empty and plays spawn nothing.
    bool VfxCreateObjectPool = false;
    // The pool does not grow during play, so this caps the copies in use at once; zero or less
    // makes none.
    std::int32_t VfxObjectPoolSize = 5;
    bool m_MutualizeWaitingPools = false;
    ENGINE_NOTE(TarnelFeedbackInstantiateObject, m_MutualizeWaitingPools, "share a pool object of the same name with other steps", "")
    std::string m_PoolName;
    bool m_NestWaitingPool = true;
    ENGINE_NOTE(TarnelFeedbackInstantiateObject, m_NestWaitingPool, "keep the pooled copies under the pool's object", "")
    Engine::DesignerEvent OnSpawn;
    ENGINE_NOTE(TarnelFeedbackInstantiateObject, OnSpawn, "raised after each spawn with the spawned object (none when the pool had no free one)", "")
    Engine::Handle<Engine::SceneObject> objectPool;
    ENGINE_STATE(TarnelFeedbackInstantiateObject, objectPool, "the pool's object")
    std::vector<Engine::Handle<Engine::SceneObject>> pooledObjects;
    ENGINE_STATE(TarnelFeedbackInstantiateObject, pooledObjects, "the pool's copies")
    Engine::Handle<Engine::SceneObject> newObject;
    ENGINE_STATE(TarnelFeedbackInstantiateObject, newObject, "the last spawned object")

    static constexpr const char* kDefaultPoolName = "FeedbackObjectPool";

    // Reflection sees just the members listed here, so a new field has to be added to the list as
    // well.
    BOOST_DESCRIBE_CLASS(TarnelFeedbackInstantiateObject, (Engine::Feedback),
                         (ObjectToInstantiate, m_Parent, PositionMode, m_RotationMode, TargetTransform, TargetPosition,
                          m_TargetRotation, VfxPositionOffset, VfxCreateObjectPool, VfxObjectPoolSize,
                          m_MutualizeWaitingPools, m_PoolName, m_NestWaitingPool, OnSpawn, objectPool, pooledObjects,
                          newObject),
                         (), ())

protected:
    void OnInitialise(Engine::SceneObject& owner) override;
    void OnPlay(const glm::vec3& position, float intensity) override;

private:
    void DestroyPool();
    void FillPool(Engine::SceneObject& owner);
    Engine::SceneObject* TakeFromPool() const;
    glm::vec3 SpawnPosition(const glm::vec3& played) const;
    glm::vec3 SpawnAngles() const;
    void Place(Engine::SceneObject& object, const glm::vec3& played) const;
};

}  // namespace Tarnel::Feedbacks

/*
 * Puts an effect or other object into the world when the feedback plays, either by copying a
 * template on the spot or by waking a copy prepared earlier. With pooling on, OnInitialise must
 * run first, since it fills the list of inactive copies that OnPlay draws from. Both paths meet in
 * Place, which asks SpawnPosition and SpawnAngles for the spot and the turn according to two
 * separately chosen modes. A play that gets past its checks then records the result in newObject
 * and tells OnSpawn's listeners, even when there was no object to hand out.
 */
#include "game/feedbacks/TarnelFeedbackInstantiateObject.h"

#include "engine/data/Instantiate.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_TYPE(Tarnel::Feedbacks::TarnelFeedbackInstantiateObject)

namespace Tarnel::Feedbacks {

namespace {
// Euler angles as the content writes them, each in 0..360.
glm::vec3 PositiveAngles(const glm::vec3& degrees) {
    // The inner mod already brings negatives up, as glm's mod follows the divisor's sign: -30
    // gives 330, plus 360 is 690, and the outer mod returns 330. 725 comes out as 5.
    return glm::mod(glm::mod(degrees, 360.0f) + 360.0f, 360.0f);
}
}  // namespace

// The old pool goes before the new one is filled, so initialising twice does not double the
// copies. An inactive step, or one with pooling off, leaves everything as it was.
void TarnelFeedbackInstantiateObject::OnInitialise(Engine::SceneObject& owner) {
    if (!m_Active || !VfxCreateObjectPool) return;
    DestroyPool();
    if (m_PoolName.empty()) m_PoolName = kDefaultPoolName;
    FillPool(owner);
}

void TarnelFeedbackInstantiateObject::DestroyPool() {
    Engine::SceneObject* pool = objectPool.Get();
    if (!pool) return;
    // The copies go one by one because, with m_NestWaitingPool off, they are not children of the
    // pool's object and would outlive it.
    for (const auto& pooled : pooledObjects)
        if (Engine::SceneObject* object = pooled.Get()) pool->GetWorld().Destroy(*object);
    pool->GetWorld().Destroy(*pool);
    pooledObjects.clear();
    objectPool.Reset();
}

// Sharing covers only the pool's object, found by name: the copies made here go into this step's
// own list, so two steps with the same pool name still draw on separate copies.
void TarnelFeedbackInstantiateObject::FillPool(Engine::SceneObject& owner) {
    Engine::World& world = owner.GetWorld();
    Engine::SceneObject* shared = m_MutualizeWaitingPools ? world.FindByName(m_PoolName) : nullptr;
    Engine::SceneObject& pool = shared ? *shared : world.CreateObject(m_PoolName);
    objectPool = pool;
    for (std::int32_t i = 0; i < VfxObjectPoolSize; ++i) {
        Engine::SceneObject* copy =
            Engine::Instantiate(world, ObjectToInstantiate, m_NestWaitingPool ? &pool.GetTransform() : nullptr);
        // A failed copy ends the filling; those made so far stay in the pool.
        if (!copy) return;
        // Being inactive is what marks a copy as free for TakeFromPool.
        copy->SetActive(false);
        pooledObjects.emplace_back(*copy);
    }
}

// Returns the first inactive copy, so list order decides which is reused. Nothing in this class
// switches a copy off after a play: it is free again once something else does. With a pool of 5
// and all 5 still active, the sixth play gets null.
Engine::SceneObject* TarnelFeedbackInstantiateObject::TakeFromPool() const {
    for (const auto& pooled : pooledObjects)
        if (Engine::SceneObject* object = pooled.Get(); object && !object->ActiveInHierarchy()) return object;
    return nullptr;
}

// The offset is added in world axes whatever the mode, and a missing host, target or parent counts
// as the origin. LocalPosition starts from the parent's world position and does not read
// TargetPosition: a parent at (2, 0, 0) with offset (0, 1, 0) gives (2, 1, 0).
glm::vec3 TarnelFeedbackInstantiateObject::SpawnPosition(const glm::vec3& played) const {
    const Engine::FeedbackSequence* host = Host();
    glm::vec3 position{0.0f};
    switch (PositionMode) {
        case PositionModes::FeedbackPosition: position = host ? host->GetTransform().Position() : glm::vec3(0.0f); break;
        case PositionModes::Transform:
            position = TargetTransform ? TargetTransform->GetTransform().Position() : glm::vec3(0.0f);
            break;
        case PositionModes::WorldPosition: position = TargetPosition; break;
        case PositionModes::LocalPosition:
            position = m_Parent ? m_Parent->GetTransform().Position() : glm::vec3(0.0f);
            break;
        case PositionModes::Script: position = played; break;
    }
    return position + VfxPositionOffset;
}

glm::vec3 TarnelFeedbackInstantiateObject::SpawnAngles() const {
    const Engine::FeedbackSequence* host = Host();
    switch (m_RotationMode) {
        case RotationModes::FeedbackPosition:
            return host ? PositiveAngles(host->GetTransform().EulerAngles()) : glm::vec3(0.0f);
        case RotationModes::Transform:
            return TargetTransform ? PositiveAngles(TargetTransform->GetTransform().EulerAngles()) : glm::vec3(0.0f);
        case RotationModes::WorldPosition:
        case RotationModes::Script: return m_TargetRotation;
        // Only the parent's part is wrapped, so the sum may pass 360: 350 plus 20 gives 370, the
        // same turn as 10.
        case RotationModes::LocalPosition:
            return (m_Parent ? PositiveAngles(m_Parent->GetTransform().EulerAngles()) : glm::vec3(0.0f)) +
                   m_TargetRotation;
    }
    return glm::vec3(0.0f);
}

void TarnelFeedbackInstantiateObject::Place(Engine::SceneObject& object, const glm::vec3& played) const {
    Engine::Transform& transform = object.GetTransform();
    transform.SetPosition(SpawnPosition(played));
    // A turn from the orientation the object has, about its own axes: a reused copy's turns add up.
    transform.SetRotation(transform.Rotation() * Engine::Transform::FromEuler(SpawnAngles()));
}

void TarnelFeedbackInstantiateObject::OnPlay(const glm::vec3& position, float) {
    if (!m_Active || !ObjectToInstantiate.IsSet()) return;
    Engine::FeedbackSequence* host = Host();
    if (!host) return;
    Engine::SceneObject* spawned = nullptr;
    if (VfxCreateObjectPool) {
        spawned = TakeFromPool();
        if (spawned) {
            // Placed while still inactive, so whatever starts up on activation finds the copy at
            // its new spot. A pooled copy is not moved under m_Parent.
            Place(*spawned, position);
            spawned->SetActive(true);
        }
    } else {
        spawned = Engine::Instantiate(host->GetWorld(), ObjectToInstantiate);
        if (spawned) {
            if (Engine::SceneObject* parent = m_Parent.Get()) spawned->GetTransform().SetParent(&parent->GetTransform(), true);
            Place(*spawned, position);
        }
    }
    // Emptied when nothing was spawned, so the handle does not keep pointing at an earlier play's
    // object.
    newObject = spawned ? Engine::Handle<Engine::SceneObject>(*spawned) : Engine::Handle<Engine::SceneObject>();
    if (OnSpawn.HasListeners()) OnSpawn.Raise(spawned);
}

}  // namespace Tarnel::Feedbacks

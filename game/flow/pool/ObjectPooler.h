#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Plugins::Pool {

// A growable pool: copies of a template made once, kept switched off under a waiting-pool object
// and lent out while they are off. A caller switches a copy on to use it and off to give it back.
class ObjectPooler : public Engine::Component {
public:
    Engine::TemplateRef ObjectToPool;
    ENGINE_NOTE(ObjectPooler, ObjectToPool, "what the pool holds copies of", "")
    std::int32_t PoolSize = 20;
    ENGINE_NOTE(ObjectPooler, PoolSize, "copies made when the pool is filled", "")
    bool PoolCanExpand = true;
    ENGINE_NOTE(ObjectPooler, PoolCanExpand, "make another copy when every copy is in use", "")
    bool NestWaitingPool = true;
    ENGINE_NOTE(ObjectPooler, NestWaitingPool, "keep the copies under the waiting-pool object", "")
    std::vector<Engine::Handle<Engine::SceneObject>> _pooledObjects;
    ENGINE_STATE(ObjectPooler, _pooledObjects, "this pooler's copies, in creation order")

    // Makes the waiting pool and PoolSize copies (nothing without a template).
    void FillObjectPool();
    // The first copy, in creation order, that is switched off; when all are on, a new copy if the
    // pool may expand, else null. The copy comes back switched off.
    Engine::SceneObject* GetPooledInstance();
    Engine::SceneObject* WaitingPool() const { return m_waitingPool.Get(); }

    void OnCreated() override;

    BOOST_DESCRIBE_CLASS(ObjectPooler, (Engine::Component),
                         (ObjectToPool, PoolSize, PoolCanExpand, NestWaitingPool, _pooledObjects), (), ())

private:
    Engine::SceneObject* AddOneObjectToThePool();

    Engine::Handle<Engine::SceneObject> m_waitingPool;
};

}  // namespace Tarnel::Plugins::Pool

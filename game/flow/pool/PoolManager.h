#pragma once

#include <boost/describe/class.hpp>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "game/core/singleton/SingletonComponent.h"

namespace Tarnel::Managers {

// One fixed pool of the pool manager: m_PoolSize copies of a template, handed out in turn.
struct Pool {
    std::vector<Engine::Handle<Engine::SceneObject>> m_PooledObjects;
    ENGINE_STATE(Pool, m_PooledObjects, "the copies, the next one to hand out first")
    Engine::TemplateRef m_ObjectPrefab;
    ENGINE_NOTE(Pool, m_ObjectPrefab, "what the pool holds copies of", "")
    std::int32_t m_PoolSize = 0;
    ENGINE_NOTE(Pool, m_PoolSize, "how many copies are made", "")
};
BOOST_DESCRIBE_STRUCT(Pool, (), (m_PooledObjects, m_ObjectPrefab, m_PoolSize))

// Fixed pools made once at creation. A request hands out the oldest copy of the pool, whether or
// not it is still in use: callers that need a free copy use an ObjectPooler instead.
class PoolManager : public Core::Utilities::SingletonComponent<PoolManager> {
public:
    std::vector<Pool> m_Pools;
    ENGINE_NOTE(PoolManager, m_Pools, "the pools, each filled with its copies when the manager is created", "")

    // The next copy of pool `index`, activated; null for an index outside the pools or an empty pool.
    Engine::SceneObject* GetPooledObject(std::size_t index);

    void OnCreated() override;

    BOOST_DESCRIBE_CLASS(PoolManager, (Core::Utilities::SingletonComponent<PoolManager>), (m_Pools), (), ())
};

}  // namespace Tarnel::Managers

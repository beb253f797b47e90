#include "game/flow/pool/PoolManager.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::PoolManager)

namespace Tarnel::Managers {

void PoolManager::OnCreated() {
    SetInstance();
    for (Pool& pool : m_Pools) {
        pool.m_PooledObjects.clear();
        for (std::int32_t i = 0; i < pool.m_PoolSize; ++i) {
            Engine::SceneObject* copy = Engine::Instantiate(GetWorld(), pool.m_ObjectPrefab, &GetTransform());
            if (!copy) break;  // the template cannot be built: logged once by Instantiate
            copy->SetActive(false);
            pool.m_PooledObjects.emplace_back(copy);
        }
    }
}

Engine::SceneObject* PoolManager::GetPooledObject(std::size_t index) {
    if (index >= m_Pools.size()) return nullptr;
    auto& queue = m_Pools[index].m_PooledObjects;
    // A copy destroyed with its scene is dropped rather than handed out.
    std::erase_if(queue, [](const Engine::Handle<Engine::SceneObject>& copy) { return !copy; });
    if (queue.empty()) return nullptr;
    std::rotate(queue.begin(), queue.begin() + 1, queue.end());
    Engine::SceneObject* next = queue.back().Get();
    next->SetActive(true);
    return next;
}

}  // namespace Tarnel::Managers

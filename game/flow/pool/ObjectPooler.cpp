/*
 * Fills a pool with switched-off copies of one template and lends them out by their active state.
 * Creation triggers the fill, and both the fill and a later expansion go through
 * AddOneObjectToThePool, so each copy is switched off, named and recorded the same way.
 */
#include "game/flow/pool/ObjectPooler.h"

#include "engine/data/Instantiate.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Plugins::Pool::ObjectPooler)

namespace Tarnel::Plugins::Pool {

void ObjectPooler::OnCreated() { FillObjectPool(); }

void ObjectPooler::FillObjectPool() {
    if (!ObjectToPool.IsSet()) return;
    // The waiting-pool object is made once; a later fill reuses it.
    if (!m_waitingPool) {
        Engine::SceneObject& pool =
            GetWorld().CreateObject("[SimpleObjectPooler] " + ObjectName(), &GetTransform(), GetSceneObject().GetScene());
        // Under a canvas the copies are laid out inside the pooler's own rectangle.
        if (GetSceneObject().GetComponent<Engine::RectTransform>()) {
            auto& rect = pool.AddComponent<Engine::RectTransform>();
            // Anchors at opposite corners with no extra size stretch the rectangle over its whole
            // parent.
            rect.m_AnchorMin = {0.0f, 0.0f};
            rect.m_AnchorMax = {1.0f, 1.0f};
            rect.m_SizeDelta = {0.0f, 0.0f};
        }
        m_waitingPool = &pool;
    }
    _pooledObjects.clear();
    // Every copy comes from the same template, so the first failure ends the fill.
    for (std::int32_t i = 0; i < PoolSize; ++i)
        if (!AddOneObjectToThePool()) break;
}

Engine::SceneObject* ObjectPooler::AddOneObjectToThePool() {
    if (!ObjectToPool.IsSet()) {
        Engine::Log::Get().Warning("[ObjectPooler] '" + ObjectName() + "' has no template object to pool");
        return nullptr;
    }
    Engine::Transform* parent = NestWaitingPool && m_waitingPool ? &m_waitingPool->GetTransform() : nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(GetWorld(), ObjectToPool, parent);
    if (!copy) return nullptr;  // Instantiate named the template and the problem
    copy->SetActive(false);
    // Only the part after the last slash names the copy: "Props/Coin" gives "Coin-0" for the first
    // one.
    const auto slash = ObjectToPool.name.find_last_of('/');
    const std::string baseName = slash == std::string::npos ? ObjectToPool.name : ObjectToPool.name.substr(slash + 1);
    copy->SetName(baseName + "-" + std::to_string(_pooledObjects.size()));
    _pooledObjects.emplace_back(copy);
    return copy;
}

// Nothing marks a copy as lent except its active state, so a second call before the caller
// switches the copy on returns the same one.
Engine::SceneObject* ObjectPooler::GetPooledInstance() {
    for (const auto& copy : _pooledObjects)
        if (copy && !copy->ActiveInHierarchy()) return copy.Get();
    return PoolCanExpand ? AddOneObjectToThePool() : nullptr;
}

}  // namespace Tarnel::Plugins::Pool

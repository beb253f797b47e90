/*
 * Diverts pairs with a trigger side from Bullet's contact algorithms to a plain overlap test. Each
 * dispatch clears the list, then Bullet calls NearCallback for the pairs in its cache, and that
 * adds the overlapping ones.
 */
#include "engine/physics/OverlapDispatcher.h"

#include "engine/physics/ShapeOverlap.h"

namespace Engine {

OverlapDispatcher::OverlapDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&OverlapDispatcher::NearCallback);
}

void OverlapDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    m_overlaps.clear();
    btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
}

void OverlapDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Two solid sides need real contact points, so they take Bullet's usual path.
    if (a.hasContactResponse() && b.hasContactResponse()) return defaultNearCallback(pair, dispatcher, info);
    const std::optional<bool> overlap =
        ShapesOverlap(*a.getCollisionShape(), a.getWorldTransform(), *b.getCollisionShape(), b.getWorldTransform());
    // An empty result means the test does not handle these shapes, which differs from false, an
    // answer of no overlap.
    if (!overlap) return defaultNearCallback(pair, dispatcher, info);
    // ShapesOverlap sees only shapes and transforms, so Bullet's own rules on which objects may
    // collide are asked here. The cast holds because this class installs the callback on itself.
    if (*overlap && dispatcher.needsCollision(&a, &b))
        static_cast<OverlapDispatcher&>(dispatcher).m_overlaps.emplace_back(&a, &b);
}

}  // namespace Engine

#include "engine/physics/QueryBroadphase.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<std::uint64_t> g_lastStillStamp{0};
}  // namespace

QueryBroadphase::QueryBroadphase() { Restamp(); }

void QueryBroadphase::Restamp() { m_stillStamp = ++g_lastStillStamp; }

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (IsStill(*proxy)) Restamp();
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    // A still entry given a box, even its own, moves to the moving tree.
    if (IsStill(*proxy)) Restamp();
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Entries that stood long enough move to the still tree here, and only that way.
    const int still = m_sets[FIXED_SET].m_leaves;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    if (m_sets[FIXED_SET].m_leaves != still) Restamp();
}

void QueryBroadphase::resetPool(btDispatcher* dispatcher) {
    Restamp();
    btDbvtBroadphase::resetPool(dispatcher);
}

}  // namespace Engine

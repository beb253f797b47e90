#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>

namespace Engine {

// Bullet's broadphase of two trees (the moving entries, and the still ones that have not moved
// for a few steps), stamped whenever the still tree gains or loses an entry. Its entries never
// change box while still (a new box moves an entry to the moving tree), so what a cast found
// among them stays true, and its entries alive, for as long as the stamp stays the same.
class QueryBroadphase : public btDbvtBroadphase {
public:
    QueryBroadphase();

    // Unique among every broadphase of the process: a stamp taken from one broadphase never
    // matches another's.
    std::uint64_t StillStamp() const { return m_stillStamp; }

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

    static bool IsStill(const btBroadphaseProxy& proxy) {
        return static_cast<const btDbvtProxy&>(proxy).stage == STAGECOUNT;
    }

private:
    void Restamp();

    std::uint64_t m_stillStamp = 0;
};

}  // namespace Engine

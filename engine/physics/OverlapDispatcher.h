#pragma once

#include <btBulletCollisionCommon.h>

#include <utility>
#include <vector>

namespace Engine {

// Bullet's dispatcher, except for the pairs in which a side has no contact response (a trigger):
// those only need to know whether the two overlap, which ShapesOverlap answers for the simple
// shapes without Bullet's contact algorithms and manifolds (a box against a box took Bullet some
// 3,000 instructions, a capsule against a box 10,000, every step the two kept overlapping). The
// pairs it found overlapping are listed until the next dispatch; other shapes get manifolds as
// before.
class OverlapDispatcher : public btCollisionDispatcher {
public:
    using Overlap = std::pair<const btCollisionObject*, const btCollisionObject*>;

    explicit OverlapDispatcher(btCollisionConfiguration* configuration);

    // The overlapping pairs without contact response, as the last dispatch found them.
    const std::vector<Overlap>& Overlaps() const { return m_overlaps; }

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

    std::vector<Overlap> m_overlaps;
};

}  // namespace Engine

#include "engine/physics/CastPath.h"

#include "engine/physics/QueryBroadphase.h"

namespace Engine {

namespace {

// A stretch covers this many steps of the way ahead: a bullet refills a few times in its life.
constexpr float kStepsAhead = 32.0f;

// On one of the layers, and Bullet's own overlap rule for boxes (touching counts).
bool Meets(std::uint32_t layers, const btVector3& low, const btVector3& high, const btBroadphaseProxy& proxy) {
    return (static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & layers) != 0 && low.x() <= proxy.m_aabbMax.x() && high.x() >= proxy.m_aabbMin.x() && low.y() <= proxy.m_aabbMax.y() &&
           high.y() >= proxy.m_aabbMin.y() && low.z() <= proxy.m_aabbMax.z() && high.z() >= proxy.m_aabbMin.z();
}

}  // namespace

CastPath::CastPath() = default;

CastPath::~CastPath() = default;

CastPath::CastPath(const CastPath&) {}

CastPath& CastPath::operator=(const CastPath&) {
    m_stamp = 0;
    m_still.clear();
    return *this;
}

const btSphereShape& CastPath::Sphere(float radius) {
    if (!m_sphere || m_sphere->getRadius() != radius) m_sphere = std::make_unique<btSphereShape>(radius);
    return *m_sphere;
}

void CastPath::Visit(QueryBroadphase& broadphase, const btVector3& low, const btVector3& high, const btVector3& way,
                     std::uint32_t layers, btBroadphaseAabbCallback& callback) {
    const bool covered = m_stamp == broadphase.StillStamp() && low.x() >= m_low[0] && low.y() >= m_low[1] &&
                         low.z() >= m_low[2] && high.x() <= m_high[0] && high.y() <= m_high[1] &&
                         high.z() <= m_high[2];
    if (!covered) Fill(broadphase, low, high, way);
    // Tested against their own boxes, which the moving tree's are drawn a little wider than: a
    // sweep cannot hit what its box does not meet.
    for (int stage = 0; stage < QueryBroadphase::STAGECOUNT; ++stage)
        for (btDbvtProxy* proxy = broadphase.m_stageRoots[stage]; proxy; proxy = proxy->links[1])
            if (Meets(layers, low, high, *proxy) && !callback.process(proxy)) return;
    for (btBroadphaseProxy* proxy : m_still)
        if (Meets(layers, low, high, *proxy) && !callback.process(proxy)) return;
}

void CastPath::Fill(QueryBroadphase& broadphase, const btVector3& low, const btVector3& high, const btVector3& way) {
    btVector3 stretchLow = low, stretchHigh = high;
    stretchLow.setMin(low + way * kStepsAhead);
    stretchHigh.setMax(high + way * kStepsAhead);
    struct Collect : btDbvt::ICollide {
        explicit Collect(std::vector<btBroadphaseProxy*>& into) : found(into) {}
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<btBroadphaseProxy*>(leaf->data)); }
        std::vector<btBroadphaseProxy*>& found;
    } collect(m_still);
    m_still.clear();
    const btDbvt& tree = broadphase.m_sets[QueryBroadphase::FIXED_SET];
    tree.collideTV(tree.m_root, btDbvtVolume::FromMM(stretchLow, stretchHigh), collect);
    m_stamp = broadphase.StillStamp();
    for (int i = 0; i < 3; ++i) {
        m_low[i] = stretchLow[i];
        m_high[i] = stretchHigh[i];
    }
}

}  // namespace Engine

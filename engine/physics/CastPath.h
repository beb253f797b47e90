#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class btSphereShape;
class btVector3;
struct btBroadphaseAabbCallback;
struct btBroadphaseProxy;

namespace Engine {

class QueryBroadphase;

// What a cast made again step after step along one straight way (a bullet's) keeps between
// steps: the still colliders about the stretch of way ahead, found once for that stretch and
// found again once a sweep leaves it or the still colliders change. The moving ones are looked
// at afresh by every cast: they are few, and anywhere by now. Default-made it holds nothing, and
// the first cast fills it.
class CastPath {
public:
    CastPath();
    ~CastPath();
    // A copy finds its own: what this one holds belongs to one world at one time.
    CastPath(const CastPath&);
    CastPath& operator=(const CastPath&);

    // The sphere its casts sweep, made once rather than for every cast.
    const btSphereShape& Sphere(float radius);

    // Hands `callback` every entry of the broadphase on one of `layers` (bits of its filter group)
    // whose box meets [low, high], the box of a sweep that travels `way`: the moving entries,
    // then the still ones in their tree's order, while it asks for more.
    void Visit(QueryBroadphase& broadphase, const btVector3& low, const btVector3& high, const btVector3& way,
               std::uint32_t layers, btBroadphaseAabbCallback& callback);

private:
    void Fill(QueryBroadphase& broadphase, const btVector3& low, const btVector3& high, const btVector3& way);

    std::uint64_t m_stamp = 0;  // the still entries' stamp it was filled at; 0: never filled
    float m_low[3] = {0, 0, 0};
    float m_high[3] = {0, 0, 0};  // the stretch it covers
    std::vector<btBroadphaseProxy*> m_still;
    std::unique_ptr<btSphereShape> m_sphere;
};

}  // namespace Engine

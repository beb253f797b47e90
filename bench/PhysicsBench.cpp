// Bullets sphere-cast ahead every physics step. 500 moving spheres cast against 300, 1,200 or
// 4,800 static colliders, through the engine's physics world and straight on Bullet, over the
// same layout and counting the same hits ("hits_per_step" agrees): the engine's cost over raw
// Bullet is the wrapper's.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

// Each mover casts once per step, so this is also the number of casts that per_cast divides by.
constexpr int kMovers = 500;
constexpr float kDt = Time::kFixedStep;
constexpr float kMoverRadius = 0.25f;
constexpr float kCastLength = 5.0f;
constexpr int kStaticLayer = 0;
constexpr int kMoverLayer = 1;

// Statics scattered over a 60 m square; movers circling among them.
struct Layout {
    struct Static {
        glm::vec3 position;
        // Full edge of a box or diameter of a sphere, in metres; both scenes halve it where a
        // radius or half extent is wanted.
        float size;
        bool sphere;
    };
    // A circular orbit in the XZ plane: phase is the starting angle in radians, speed is metres
    // per second along the circle.
    struct Mover {
        glm::vec3 center;
        float radius;
        float phase;
        float speed;
    };
    std::vector<Static> statics;
    std::vector<Mover> movers;

    explicit Layout(int staticCount) {
        // A fixed seed repeats the layout from run to run. The draws come in sequence from one
        // generator, so adding or reordering one shifts all the later values.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> across(-30.0f, 30.0f), size(0.5f, 2.0f), orbit(2.0f, 12.0f),
            angle(0.0f, 6.2831853f), speed(5.0f, 20.0f);
        for (int i = 0; i < staticCount; ++i) statics.push_back({{across(rng), 0.0f, across(rng)}, size(rng), i % 2 == 1});
        // Centres lie within 18 m of the middle on each axis and orbits reach at most 12 m, so the
        // movers stay inside the 60 m square.
        for (int i = 0; i < kMovers; ++i)
            movers.push_back({{across(rng) * 0.6f, 0.0f, across(rng) * 0.6f}, orbit(rng), angle(rng), speed(rng)});
    }
    // Arc length over radius gives the angle: 10 m/s on a 5 m orbit turns 2 radians a second. It
    // is worked out from the step number rather than accumulated, so both scenes get the same pose
    // for a step without sharing state.
    static float Angle(const Mover& m, int step) { return m.phase + m.speed * kDt * static_cast<float>(step) / m.radius; }
    static glm::vec3 Position(const Mover& m, int step) {
        const float a = Angle(m, step);
        return m.center + m.radius * glm::vec3(std::cos(a), 0.0f, std::sin(a));
    }
    // The unit tangent of the orbit, the way the mover is travelling: at angle 0 it sits on the +x
    // side and heads along +z.
    static glm::vec3 Heading(const Mover& m, int step) {
        const float a = Angle(m, step);
        return {-std::sin(a), 0.0f, std::cos(a)};
    }
};

// One layout per number of statics, shared by both sides.
const Layout& TheLayout(int staticCount) {
    static std::map<int, Layout> layouts;
    // A layout is built only when its count is new. Map nodes stay put on insertion, so the
    // references the scenes hold remain valid as other counts are added.
    return layouts.try_emplace(staticCount, staticCount).first->second;
}

// The layout as scene objects: static colliders, kinematic spheres moved by their transforms.
class ModuleScene {
public:
    explicit ModuleScene(int staticCount) : m_layout(TheLayout(staticCount)) {
        World& world = m_runtime.GetWorld();
        for (const auto& s : m_layout.statics) {
            SceneObject& object = world.CreateObject("Static");
            object.SetLayer(kStaticLayer);
            object.GetTransform().SetPosition(s.position);
            if (s.sphere)
                object.AddComponent<SphereCollider>().m_Radius = s.size * 0.5f;
            else
                object.AddComponent<BoxCollider>().m_Size = glm::vec3(s.size);
        }
        for (std::size_t i = 0; i < m_layout.movers.size(); ++i) {
            SceneObject& object = world.CreateObject("Mover");
            object.SetLayer(kMoverLayer);
            object.GetTransform().SetPosition(Layout::Position(m_layout.movers[i], 0));
            object.AddComponent<RigidBody>().m_IsKinematic = true;
            object.AddComponent<SphereCollider>().m_Radius = kMoverRadius;
            m_movers.push_back(&object.GetTransform());
        }
        Physics().Step(kDt);
    }
    PhysicsWorld& Physics() { return m_runtime.GetPhysics(); }
    // Counts the movers whose cast hits something, at most one each. Start and direction come from
    // the layout, not from the scene objects, and the mask leaves out the movers' own layer, so a
    // mover cannot hit itself.
    int Casts(int step) {
        int hits = 0;
        for (std::size_t i = 0; i < m_movers.size(); ++i) {
            const auto& mover = m_layout.movers[i];
            hits += Physics()
                        .SphereCast(Layout::Position(mover, step), kMoverRadius, Layout::Heading(mover, step), kCastLength,
                                    LayerMask::Of({kStaticLayer}))
                        .has_value();
        }
        return hits;
    }
    void Move(int step) {
        for (std::size_t i = 0; i < m_movers.size(); ++i)
            m_movers[i]->SetPosition(Layout::Position(m_layout.movers[i], step));
    }

private:
    const Layout& m_layout;
    Runtime m_runtime{RuntimeOptions{kDt}};
    // Parallel to m_layout.movers: the same index means the same mover, which Move relies on.
    std::vector<Transform*> m_movers;
};

// The engine's casts ignore a collider they start inside of; so does this one, so that both
// sides count the same hits.
class NearestOutsideStart : public btCollisionWorld::ClosestConvexResultCallback {
public:
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Returning the closest fraction unchanged drops this hit without shortening the sweep, so
        // colliders farther along can still be found.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// The same layout built directly on Bullet, with the filters a careful Bullet user would set.
class RawScene {
public:
    explicit RawScene(int staticCount) : m_layout(TheLayout(staticCount)) {
        m_world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet takes a radius for spheres and half extents for boxes, so a size of 2 m becomes 1
        // in either case.
        for (const auto& s : m_layout.statics) {
            if (s.sphere)
                m_shapes.push_back(std::make_unique<btSphereShape>(s.size * 0.5f));
            else
                m_shapes.push_back(std::make_unique<btBoxShape>(btVector3(s.size, s.size, s.size) * 0.5f));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(m_shapes.back().get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(s.position)));
            m_world.addCollisionObject(object.get(), kStaticGroup, kQueryGroup);
            m_statics.push_back(std::move(object));
        }
        // One shape serves all the movers; m_shapes takes ownership on the next line.
        btSphereShape* moverShape = new btSphereShape(kMoverRadius);
        m_shapes.emplace_back(moverShape);
        for (const auto& m : m_layout.movers) {
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, moverShape));
            // A mass of 0 marks the body as static; this replaces that flag with the kinematic
            // one, for a body that is moved by code.
            body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(Layout::Position(m, 0))));
            m_world.addRigidBody(body.get(), kMoverGroup, kQueryGroup);
            m_movers.push_back(std::move(body));
        }
        m_world.stepSimulation(kDt, 0, kDt);
    }
    // Members are destroyed in reverse order, so the bodies and objects would go while m_world
    // still held raw pointers to them. They are taken out of the world first.
    ~RawScene() {
        for (auto& body : m_movers) m_world.removeRigidBody(body.get());
        for (auto& object : m_statics) m_world.removeCollisionObject(object.get());
    }
    int Casts(int step) {
        int hits = 0;
        const btSphereShape sphere(kMoverRadius);
        for (const auto& mover : m_layout.movers) {
            const btVector3 from = ToBt(Layout::Position(mover, step));
            // The heading has length 1, so the sweep runs exactly kCastLength metres.
            const btVector3 to = from + ToBt(Layout::Heading(mover, step)) * kCastLength;
            NearestOutsideStart result(from, to);
            result.m_collisionFilterGroup = kQueryGroup;
            result.m_collisionFilterMask = kStaticGroup;
            m_world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), result);
            hits += result.hasHit() ? 1 : 0;
        }
        return hits;
    }
    // Sets the poses directly, as the bodies have no motion state; the world takes them up in the
    // next Step. Casts see only statics, so they do not depend on that having happened.
    void Move(int step) {
        for (std::size_t i = 0; i < m_movers.size(); ++i)
            m_movers[i]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), ToBt(Layout::Position(m_layout.movers[i], step))));
    }
    // With 0 substeps Bullet advances once by exactly kDt, instead of saving up time and
    // interpolating.
    void Step() { m_world.stepSimulation(kDt, 0, kDt); }

private:
    // Bullet lets a pair through only if each one's group is in the other's mask. Query against
    // static passes (4 & 4, 1 & 1), query against mover fails (2 & 1), and static against mover
    // fails (1 & 4), so the step makes no contact pairs between them.
    static constexpr int kStaticGroup = 1, kMoverGroup = 2, kQueryGroup = 4;
    const Layout& m_layout;
    static btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    // Declaration order matters here: the dispatcher takes the configuration's address and the
    // world takes all four, so each must be built before its user and outlive it.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    // Declared before the objects that point at them, so the shapes are destroyed after those
    // objects.
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::vector<std::unique_ptr<btCollisionObject>> m_statics;
    std::vector<std::unique_ptr<btRigidBody>> m_movers;
};

template <class Scene>
void Report(benchmark::State& state, long hits, int steps) {
    // The maximum guards against dividing by zero when no step ran.
    state.counters["hits_per_step"] = static_cast<double>(hits) / std::max(1, steps);
    // The flags turn the count into time per cast: an iteration of 1 ms over 500 casts reports 2
    // µs. In StepWithCasts that share includes moving and stepping the world.
    state.counters["per_cast"] = benchmark::Counter(kMovers, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

// One physics step of the game's shape: every mover moves and casts, then the world steps.
template <class Scene>
void BM_StepWithCasts(benchmark::State& state) {
    // Built before the timed loop, so setting up the scene is not measured.
    Scene scene(static_cast<int>(state.range(0)));
    // Starts at 1 because the scenes place their movers at step 0. After the loop, step - 1 is the
    // number of iterations run.
    int step = 1;
    long hits = 0;
    for (auto _ : state) {
        scene.Move(step);
        hits += scene.Casts(step);
        if constexpr (std::is_same_v<Scene, ModuleScene>)
            scene.Physics().Step(kDt);
        else
            scene.Step();
        ++step;
    }
    Report<Scene>(state, hits, step - 1);
}

// The casts alone, over the same poses.
template <class Scene>
void BM_CastsOnly(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    int step = 1;
    long hits = 0;
    // The bodies stay at their step 0 poses, yet the casts match those of StepWithCasts for the
    // same step number, since the layout supplies their start and heading.
    for (auto _ : state) hits += scene.Casts(step++);
    Report<Scene>(state, hits, step - 1);
}

// The fixed iteration count makes each run cover steps 1 to 400. If the library chose the count by
// time, a faster scene would average its hits over more poses and hits_per_step could differ
// between the two.
BENCHMARK(BM_StepWithCasts<ModuleScene>)->Name("StepWithCasts/Module")->Arg(300)->Arg(1200)->Arg(4800)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_StepWithCasts<RawScene>)->Name("StepWithCasts/Bullet")->Arg(300)->Arg(1200)->Arg(4800)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_CastsOnly<ModuleScene>)->Name("CastsOnly/Module")->Arg(300)->Arg(1200)->Arg(4800)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_CastsOnly<RawScene>)->Name("CastsOnly/Bullet")->Arg(300)->Arg(1200)->Arg(4800)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

// Bullets as the game fires them: each a dynamic body that, every physics step, sphere-casts the
// way it is about to fly against the targets' layer, and is replaced by a fresh one once it hits or
// flies past. Its sphere is switched off, as in the game's template: the cast finds the hits, and
// the sphere is only what the bullet hands to what it strikes. BM_BulletFrame keeps 90, 180 or 340 in the air (the
// fire-rate caps 8, 16 and 32 of the boss fight): "per bullet" should stay flat.
// BM_IdleColliders keeps 180 in the air beside 0, 500 or 2,000 static colliders off the track,
// which should cost nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CastPath.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

constexpr float kBulletSpeed = 60.0f;
constexpr float kBulletRadius = 0.15f;
constexpr float kRange = 80.0f;
constexpr int kTargetLayer = 3;
constexpr int kBulletLayer = 4;

class FlyingBullet : public Component {
public:
    bool m_done = false;
    void OnPhysicsStep() override {
        Transform& self = GetTransform();
        const float step = GetWorld().GetTime().FixedDelta();
        const auto hit = GetWorld().GetPhysics().SphereCast(m_path, self.Position(), kBulletRadius, {0, 0, 1},
                                                            kBulletSpeed * step, LayerMask::Of({kTargetLayer}));
        if (hit || self.Position().z > kRange) m_done = true;
    }

private:
    CastPath m_path;  // as the game's bullets keep theirs
};

class BulletField {
public:
    BulletField(int bullets, int idleColliders) : m_bullets(bullets) {
        World& world = m_runtime.GetWorld();
        // A row of targets across the track, some of them in every bullet's way.
        for (int i = 0; i < 40; ++i) {
            SceneObject& target = world.CreateObject("Target");
            target.SetLayer(kTargetLayer);
            target.GetTransform().SetPosition({-6.0f + 0.6f * static_cast<float>(i % 20), 1.0f, 40.0f + 10.0f * static_cast<float>(i / 20)});
            target.AddComponent<BoxCollider>().m_Size = glm::vec3(0.5f);
        }
        // Scenery beside the track that nothing ever touches.
        for (int i = 0; i < idleColliders; ++i) {
            SceneObject& idle = world.CreateObject("Scenery");
            idle.GetTransform().SetPosition({30.0f + 2.0f * static_cast<float>(i % 20), 0.0f, 4.0f * static_cast<float>(i / 20)});
            idle.AddComponent<BoxCollider>().m_Size = glm::vec3(1.0f);
        }
        for (int i = 0; i < bullets; ++i) Fire(static_cast<float>(i) * kRange / static_cast<float>(bullets));
        m_runtime.Frame();
    }
    void Frame() {
        m_runtime.Frame();
        // Keep the number in the air: a spent bullet goes, a new one leaves the guns.
        World& world = m_runtime.GetWorld();
        for (FlyingBullet*& bullet : m_live)
            if (bullet->m_done) {
                world.Destroy(bullet->GetSceneObject());
                bullet = &Spawn(0.0f);
            }
    }
    int Bullets() const { return m_bullets; }

private:
    void Fire(float z) { m_live.push_back(&Spawn(z)); }
    FlyingBullet& Spawn(float z) {
        World& world = m_runtime.GetWorld();
        SceneObject& object = world.CreateObject("Bullet");
        object.SetLayer(kBulletLayer);
        const float lane = static_cast<float>(m_spawned++ % 24) * 0.5f - 6.0f;
        object.GetTransform().SetPosition({lane, 1.0f, z});
        auto& body = object.AddComponent<RigidBody>();
        body.m_UseGravity = false;
        body.SetVelocity({0.0f, 0.0f, kBulletSpeed});
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.m_IsTrigger = true;
        sphere.m_Radius = kBulletRadius;
        sphere.SetEnabled(false);
        return object.AddComponent<FlyingBullet>();
    }

    Runtime m_runtime{RuntimeOptions{Time::kFixedStep}};
    int m_bullets;
    int m_spawned = 0;
    std::vector<FlyingBullet*> m_live;
};

void Measure(benchmark::State& state, int bullets, int idle) {
    BulletField field(bullets, idle);
    for (int i = 0; i < 60; ++i) field.Frame();  // a second of fire: every bullet on its way
    for (auto _ : state) field.Frame();
    state.counters["per bullet"] = benchmark::Counter(static_cast<double>(bullets),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void BM_BulletFrame(benchmark::State& state) { Measure(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(BM_BulletFrame)->Arg(90)->Arg(180)->Arg(340)->Unit(benchmark::kMicrosecond);

void BM_IdleColliders(benchmark::State& state) { Measure(state, 180, static_cast<int>(state.range(0))); }
BENCHMARK(BM_IdleColliders)->Arg(0)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

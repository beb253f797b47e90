/*
 * Runs emitters for a known number of frames and compares the live particles with what rate,
 * lifetime and burst times predict. MakeEmitter wakes an emitter with its rate and lifetime in
 * place, and the tests set further fields before the first frame runs. Counts that follow from a
 * rate get a tolerance of one particle, while those from bursts and from the cap must match
 * exactly. The last test compares whole runs, which repeat only under the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "support/TestWorld.h"

namespace {

using Engine::ParticleEmitter;

// 0.02 s frames: 50 make a second.
ParticleEmitter& MakeEmitter(Testing::TestWorld& world, float rate, float lifetime) {
    // The object stays dormant until its fields are set, so the component never wakes with its
    // default rate and lifetime.
    auto& object = world.World().CreateDormant("Water");
    auto& emitter = object.AddComponent<ParticleEmitter>();
    emitter.m_RateOverTime = rate;
    // Both values are the same, so lifetimes do not vary and the tests can predict when particles
    // die.
    emitter.m_StartLifetime = {lifetime, lifetime};
    world.World().Awaken(object);
    return emitter;
}

TEST(ParticleEmitter, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
    Testing::TestWorld world;
    ParticleEmitter& emitter = MakeEmitter(world, 100.0f, 0.5f);
    world.Frames(20);  // 0.4 s, younger than the lifetime
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 40.0, 1.0);
    world.Frames(30);  // 1 s: only the last 0.5 s of particles live
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 50.0, 1.0);
    for (const auto& particle : emitter.Particles()) EXPECT_LT(particle.age, 0.5f);
}

TEST(ParticleEmitter, StopEndsEmissionAndLetsTheLiveParticlesFinish) {
    Testing::TestWorld world;
    ParticleEmitter& emitter = MakeEmitter(world, 100.0f, 0.5f);
    world.Frames(10);
    const std::size_t before = emitter.ParticleCount();
    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.IsAlive());
    // 15 frames make 0.3 s, so even the oldest particle is younger than 0.5 s.
    world.Frames(5);
    EXPECT_EQ(emitter.ParticleCount(), before) << "nothing new, nothing old enough to die yet";
    // Now 0.8 s in all; the last particle was born by 0.2 s and is gone by about 0.7 s.
    world.Frames(25);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_FALSE(emitter.IsAlive());

    emitter.Play();
    world.Frames(10);
    // The count was zero before Play, so these are all new: 0.2 s at 100 a second.
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 20.0, 1.0);
    emitter.Clear();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST(ParticleEmitter, OneShotCycleEndsAfterItsDurationAndLoopsRepeatBursts) {
    Testing::TestWorld world;
    // A rate of zero leaves the bursts as the only source of particles, which makes the counts
    // exact.
    ParticleEmitter& once = MakeEmitter(world, 0.0f, 0.3f);
    once.m_Duration = 0.5f;
    once.m_Looping = false;
    once.m_Bursts = {{0.0f, 7}, {0.2f, 3}};
    ParticleEmitter& looping = MakeEmitter(world, 0.0f, 10.0f);
    looping.m_Duration = 0.5f;
    looping.m_Bursts = {{0.0f, 7}, {0.2f, 3}};

    world.Frames(1);
    EXPECT_EQ(once.ParticleCount(), 7u);
    world.Frames(10);  // 0.22 s
    // The first seven are 0.22 s old and live for 0.3 s, so the burst of three adds to them.
    EXPECT_EQ(once.ParticleCount(), 10u);
    world.Frames(15);  // 0.52 s: the cycle is over, its particles still fly
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsPlaying());
    world.Frames(10);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.ParticleCount(), 0u);

    world.Frames(60);  // 1.92 s in all: four cycles
    // Cycles start at 0, 0.5, 1.0 and 1.5 s, and the last one's second burst falls at 1.7 s. Four
    // times ten particles are all still there because they live for 10 s.
    EXPECT_EQ(looping.ParticleCount(), 40u);
}

TEST(ParticleEmitter, MaxParticlesCapsTheLiveCount) {
    Testing::TestWorld world;
    ParticleEmitter& emitter = MakeEmitter(world, 1000.0f, 5.0f);
    emitter.m_MaxParticles = 30;
    // Uncapped, 0.2 s at 1000 a second would give about 200, and none would have died yet.
    world.Frames(10);
    EXPECT_EQ(emitter.ParticleCount(), 30u);
}

TEST(ParticleEmitter, ParticlesStartInTheScaledShapeAndFollowALocalEmitter) {
    Testing::TestWorld world;
    ParticleEmitter& emitter = MakeEmitter(world, 500.0f, 5.0f);
    emitter.m_Shape = Engine::EmitterShape::Box;
    emitter.m_ShapeScale = {4.0f, 1.0f, 1.0f};
    // Without speed the particles stay where they were born, so their positions show the shape
    // itself.
    emitter.m_StartSpeed = {0.0f, 0.0f};
    emitter.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    world.Frames(10);
    float widest = 0.0f;
    for (const auto& particle : emitter.Particles()) {
        // Half of the scaled width of 4. The positions are relative to the emitter: y stays within
        // 0.5 although the emitter stands at 10.
        EXPECT_LE(std::abs(particle.position.x), 2.0f);
        EXPECT_LE(std::abs(particle.position.y), 0.5f);
        widest = std::max(widest, std::abs(particle.position.x));
    }
    EXPECT_GT(widest, 1.5f) << "the x scale widens the box";
    const auto& first = emitter.Particles().front();
    EXPECT_NEAR(emitter.WorldPosition(first).y, 10.0f + first.position.y, 1e-4f);
}

std::vector<glm::vec3> PositionsAfterASecond(std::uint64_t seed) {
    Testing::TestWorld world(0.02f, seed);
    MakeEmitter(world, 50.0f, 5.0f);  // a neighbour draws its own stream
    auto& emitter = MakeEmitter(world, 50.0f, 5.0f);
    world.Frames(50);
    std::vector<glm::vec3> out;
    for (const auto& particle : emitter.Particles()) out.push_back(particle.position);
    return out;
}

TEST(ParticleEmitter, TheRunsSeedDecidesWhereParticlesGo) {
    const auto positions = PositionsAfterASecond(1);
    // Stops here if hardly anything was emitted, as two empty lists would also compare equal.
    ASSERT_NEAR(static_cast<double>(positions.size()), 50.0, 1.0);
    EXPECT_EQ(PositionsAfterASecond(1), positions);
    EXPECT_NE(PositionsAfterASecond(2), positions);
}

}  // namespace

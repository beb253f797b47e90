#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <random>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/FloatRange.h"
#include "engine/object/Component.h"
#include "engine/particles/Particle.h"

namespace Engine {

// Where particles start and which way they fly, before m_ShapeScale stretches the shape:
// Sphere: anywhere in a ball of m_ShapeRadius, outwards; Box: anywhere in a unit box, along
// the emitter's forward axis; Cone: from a disc of m_ShapeRadius, forwards, spreading up to
// m_ShapeAngle degrees at the disc's rim.
enum class EmitterShape { Sphere, Box, Cone };
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Box, Cone)

// Local particles move with the emitter (and a UI emitter with its canvas); world particles
// stay where they were born.
enum class SimulationSpace { Local, World };
BOOST_DESCRIBE_ENUM(SimulationSpace, Local, World)

struct ParticleBurst {
    float m_Time = 0.0f;  // seconds into each cycle
    int m_Count = 10;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (m_Time, m_Count))

// Emits and simulates particles: m_RateOverTime a second plus bursts, over cycles of
// m_Duration seconds (repeating when m_Looping). Stop ends the emission and lets the live
// particles finish their lifetimes; Clear removes them. The emitter knows nothing of how it
// is drawn, so the same component serves in the 3D world and inside the user interface.
// Each emitter's random stream is seeded from the run's seed, so a seeded run repeats.
class ParticleEmitter : public Component {
public:
    float m_Duration = 5.0f;
    bool m_Looping = true;
    bool m_PlayOnAwake = true;
    FloatRange m_StartLifetime{5.0f, 5.0f};
    FloatRange m_StartSpeed{5.0f, 5.0f};
    FloatRange m_StartSize{1.0f, 1.0f};
    Color m_StartColor = Color::White();
    float m_GravityModifier = 0.0f;
    int m_MaxParticles = 1000;
    float m_RateOverTime = 10.0f;
    std::vector<ParticleBurst> m_Bursts;
    EmitterShape m_Shape = EmitterShape::Cone;
    float m_ShapeAngle = 25.0f;
    float m_ShapeRadius = 1.0f;
    glm::vec3 m_ShapeScale{1.0f};
    SimulationSpace m_SimulationSpace = SimulationSpace::Local;
    bool m_UseUnscaledTime = false;

    // Starts a cycle from its beginning unless one is emitting already.
    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles now (up to m_MaxParticles alive).
    void Emit(int count);

    // Playing: emitting, or finishing the particles of a cycle that ended on its own.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return m_time; }

    std::size_t ParticleCount() const { return m_particles.size(); }
    // Live particles, in the simulation space; game code may shorten their lifetimes.
    std::span<Particle> Particles() { return m_particles; }
    std::span<const Particle> Particles() const { return m_particles; }
    glm::vec3 WorldPosition(const Particle& particle) const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(ParticleEmitter, (),
                         (m_Duration, m_Looping, m_PlayOnAwake, m_StartLifetime, m_StartSpeed, m_StartSize,
                          m_StartColor, m_GravityModifier, m_MaxParticles, m_RateOverTime, m_Bursts, m_Shape,
                          m_ShapeAngle, m_ShapeRadius, m_ShapeScale, m_SimulationSpace, m_UseUnscaledTime),
                         (), ())

private:
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void EmitOverCycle(float from, float to);
    void Spawn();
    float Random01();

    std::vector<Particle> m_particles;
    std::mt19937 m_random;
    float m_time = 0.0f;
    float m_rateDebt = 0.0f;  // fraction of a particle owed by the rate
    bool m_playing = false;
    bool m_emitting = false;
};

}  // namespace Engine

/*
 * Simulates particles on the frame pass: each step ages and moves the live ones, then emits new
 * ones for the stretch of the cycle it covered. Play starts a cycle and wakes the component; Stop
 * ends emission but leaves live particles to run out, while disabling removes them too. Rate and
 * bursts both go through Emit, which enforces the particle limit, and Spawn draws each particle's
 * starting values from the emitter's own random stream.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr float kShortestCycle = 0.05f;
}

void ParticleEmitter::OnCreated() {
    const std::uint64_t seed = GetWorld().NextSeed();
    // Folds the upper half of the seed into the lower, so that seeds differing only in their upper
    // bits still give different streams.
    m_random.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
}

void ParticleEmitter::OnEnabled() {
    if (m_PlayOnAwake) Play();
}

void ParticleEmitter::OnDisabled() {
    Stop();
    Clear();
}

void ParticleEmitter::OnFrame() {
    const Engine::Time& time = GetWorld().GetTime();
    Simulate(m_UseUnscaledTime ? time.UnscaledDelta() : time.Delta());
    // Spent, or never played: out of the frame pass until it is played or made to emit.
    if (!IsAlive()) SetIdle(ComponentKind::kFrame, true);
}

void ParticleEmitter::Play() {
    // A call while emitting does not restart the cycle; after Stop or a finished cycle it begins
    // again at 0, with particles still alive kept.
    if (m_emitting) return;
    SetIdle(ComponentKind::kFrame, false);
    m_playing = true;
    m_emitting = true;
    m_time = 0.0f;
    m_rateDebt = 0.0f;
}

void ParticleEmitter::Stop() {
    m_playing = false;
    m_emitting = false;
}

void ParticleEmitter::Clear() { m_particles.clear(); }

void ParticleEmitter::Emit(int count) {
    // Emit works without Play, so an idle emitter must rejoin the frame pass or its new particles
    // would never move or die. Particles beyond the limit are dropped, not postponed.
    if (IsIdle(ComponentKind::kFrame)) SetIdle(ComponentKind::kFrame, false);
    for (int i = 0; i < count && m_particles.size() < static_cast<std::size_t>(std::max(0, m_MaxParticles)); ++i)
        Spawn();
}

glm::vec3 ParticleEmitter::WorldPosition(const Particle& particle) const {
    return m_SimulationSpace == SimulationSpace::Local ? GetTransform().TransformPoint(particle.position)
                                                       : particle.position;
}

void ParticleEmitter::Simulate(float seconds) {
    if (!m_emitting && m_particles.empty()) {
        m_playing = false;
        return;
    }
    // Moving comes before emitting, so a new particle stays where it was spawned until the next
    // step.
    MoveParticles(seconds);
    if (m_emitting) {
        // Cycles shorter than a frame or two would only burst every frame.
        const float duration = std::max(m_Duration, kShortestCycle);
        const float from = m_time;
        float to = m_time + seconds;
        if (to < duration) {
            EmitOverCycle(from, to);
        } else {
            // A step over the end is split: with a duration of 5, going from 4.9 by 0.3 emits for
            // 4.9 to 5 and, when looping, for 0 to 0.2.
            EmitOverCycle(from, duration);
            if (m_Looping) {
                to = std::fmod(to - duration, duration);
                EmitOverCycle(0.0f, to);
            } else {
                to = duration;
                m_emitting = false;
            }
        }
        m_time = to;
    }
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleEmitter::MoveParticles(float seconds) {
    std::erase_if(m_particles, [&](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    glm::vec3 gravity = kGravity * m_GravityModifier;
    // Gravity points down in the world, so it is turned into local space; otherwise a tilted
    // emitter's particles would fall sideways.
    if (m_SimulationSpace == SimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : m_particles) {
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
}

void ParticleEmitter::EmitOverCycle(float from, float to) {
    // The fraction left over carries to later steps: at 10 per second and steps of 0.03 the debt
    // grows by 0.3, reaches 1.2 on the fourth step, emits one and keeps 0.2.
    m_rateDebt += std::max(0.0f, m_RateOverTime) * (to - from);
    const int owed = static_cast<int>(m_rateDebt);
    m_rateDebt -= static_cast<float>(owed);
    Emit(owed);
    // A burst belongs to the step that reaches its time; one at 0 fires as the cycle starts.
    for (const ParticleBurst& burst : m_Bursts)
        if ((burst.m_Time >= from && burst.m_Time < to) || (from == 0.0f && burst.m_Time <= 0.0f))
            Emit(burst.m_Count);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result stays below 1, where a
// full 32-bit draw could round up to it.
float ParticleEmitter::Random01() {
    // Built from the engine's 32-bit draws directly, so every platform gets the same stream.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

// The order of the draws is part of the result: moving or adding one changes every later particle
// of the same seed.
void ParticleEmitter::Spawn() {
    Particle p;
    p.lifetime = m_StartLifetime.At(Random01());
    if (p.lifetime <= 0.0f) return;
    p.size = m_StartSize.At(Random01());
    p.color = m_StartColor;
    const float speed = m_StartSpeed.At(Random01());

    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    switch (m_Shape) {
        case EmitterShape::Sphere: {
            const float z = 2.0f * Random01() - 1.0f;
            const float azimuth = glm::two_pi<float>() * Random01();
            const float ring = std::sqrt(1.0f - z * z);
            direction = {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
            // The cube root spreads positions evenly over the volume: half the radius encloses an
            // eighth of it, and a draw of 0.125 gives 0.5.
            position = direction * (m_ShapeRadius * std::cbrt(Random01()));
            break;
        }
        case EmitterShape::Box:
            position = {Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f};
            break;
        case EmitterShape::Cone: {
            const float rim = std::sqrt(Random01());  // even over the disc's area
            const float azimuth = glm::two_pi<float>() * Random01();
            const glm::vec2 around{std::cos(azimuth), std::sin(azimuth)};
            // The tilt grows from the axis outwards: with an angle of 30, a particle halfway to
            // the rim leaves at 15 degrees.
            const float tilt = glm::radians(m_ShapeAngle) * rim;
            position = glm::vec3(around * (rim * m_ShapeRadius), 0.0f);
            direction = {around * std::sin(tilt), std::cos(tilt)};
            break;
        }
    }
    position *= m_ShapeScale;
    const glm::vec3 stretched = direction * m_ShapeScale;
    // A scale of zero can flatten the direction to nothing, which cannot be normalized, so it
    // falls back to local forward.
    direction = glm::length(stretched) > 0.0f ? glm::normalize(stretched) : glm::vec3(0.0f, 0.0f, 1.0f);

    // Converted once, at birth, so particles in world space do not follow the emitter when it
    // moves later.
    if (m_SimulationSpace == SimulationSpace::World) {
        const Transform& transform = GetTransform();
        position = transform.TransformPoint(position);
        direction = transform.TransformDirection(direction);
    }
    p.position = position;
    p.velocity = direction * speed;
    m_particles.push_back(p);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::ParticleEmitter)

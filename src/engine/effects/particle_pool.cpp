#include "engine/effects/particle_pool.h"

namespace Engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};

void Move(Particle& particle, const Matrix4& matrix) {
    particle.position = matrix.Point(particle.position);
    particle.velocity = matrix.Direction(particle.velocity);
    particle.size *= SizeScale(matrix);
}

Vector3 Eddy(const ParticleNoise& noise, Vector3 position, float clock) {
    // Each axis reads a part of the field that is far from the others'.
    constexpr float kApart = 31.4f;
    const Vector3 p = position * noise.frequency + Vector3::Uniform(clock * noise.scrollSpeed);
    const Vector3 field{PerlinNoise(p.y, p.z), PerlinNoise(p.z + kApart, p.x), PerlinNoise(p.x, p.y + kApart)};
    return (field - Vector3::Uniform(0.5f)) * (2 * noise.strength);
}

void MarkTrail(Particle& particle, const ParticleTrail& trail) {
    auto& marks = particle.marks;
    const bool due = particle.age - marks[0].age >= trail.seconds / static_cast<float>(marks.size() - 1);
    if (due && Distance(particle.position, marks[0].position) >= trail.minVertexDistance) {
        std::shift_right(marks.begin(), marks.end(), 1);
        marks[0] = {particle.position, particle.age};
        particle.markCount = std::min(particle.markCount + 1, marks.size());
    }
}

}  // namespace

void ParticlePool::Emit(const ParticleSettings& settings, const Matrix4& toWorld, const ParticleStart& start) {
    if (std::ssize(particles) >= settings.capacity) {
        return;
    }
    particles.reserve(static_cast<std::size_t>(settings.capacity));

    Particle particle = Draw(settings);
    Move(particle, toWorld);
    particle.position = start.position.value_or(particle.position);
    particle.velocity = start.velocity.value_or(particle.velocity);
    particle.lifetime = start.lifetime.value_or(particle.lifetime);
    particle.size = start.size.value_or(particle.size);
    particle.color = start.color.value_or(particle.color);
    if (!settings.worldSpace) {
        Move(particle, toWorld.Inverse());
    }
    if (settings.trail && random.Value() < settings.trail->ratio) {
        particle.marks[particle.markCount++] = {particle.position, 0};
    }
    if (particle.lifetime > 0) {
        particles.push_back(particle);
    }
}

void ParticlePool::Step(const ParticleSettings& settings, const Matrix4& toWorld, float seconds) {
    clock += seconds;
    const Matrix4 fromWorld = settings.worldSpace ? Matrix4{} : toWorld.Inverse();
    const Vector3 fall = fromWorld.Direction(kGravity) * (settings.gravity * seconds);
    const Vector3 drift = fromWorld.Direction(settings.drift);
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        const Vector3 from = particle.position;
        const Vector3 wind = settings.noise.strength > 0 ? drift + Eddy(settings.noise, from, clock) : drift;
        particle.velocity = (particle.velocity + fall) * speedKept;
        particle.position += (particle.velocity + wind) * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
        if (settings.trail && particle.markCount > 0) {
            MarkTrail(particle, *settings.trail);
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Particle ParticlePool::Draw(const ParticleSettings& settings) {
    const ParticleEmitter& emitter = settings.emitter;
    const Vector3 inBox{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    Particle particle;
    particle.position = Scale(inBox, emitter.box) + random.InsideUnitSphere() * emitter.radius;
    particle.velocity = DrawHeading(emitter);
    particle.velocity *= Draw(settings.speed);
    particle.color = Lerp(settings.color, settings.otherColor.value_or(settings.color), random.Value());
    particle.size = Draw(settings.size);
    particle.angle = Draw(settings.angle);
    particle.spin = Draw(settings.spin);
    particle.lifetime = Draw(settings.lifetime);
    return particle;
}

Vector3 ParticlePool::DrawHeading(const ParticleEmitter& emitter) {
    const float along = random.Range(std::cos(emitter.spread * kDegreesToRadians), 1);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random.Range(0, 2 * kPi);
    return Quaternion::LookRotation(emitter.direction) *
           Vector3{across * std::cos(turn), across * std::sin(turn), along};
}

}  // namespace Engine

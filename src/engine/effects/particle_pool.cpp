/*
 * Keeps the particles of one system in a vector and advances them in steps: motion first, then
 * hits on scenery, then trail marks, then the removal of those that have outlived their lifetime.
 * The order matters, as the hits are sought along the path from the last position, which the
 * motion records. Places are in world space or in the object's space, and gravity and drift are
 * brought into that space before use.
 */
#include "engine/effects/particle_pool.h"

#include "engine/physics/queries.h"

namespace Engine {
namespace {

// A bounce ends this far off the surface, so that the next cast does not start inside it.
constexpr float kSurfaceGap = 0.002f;

// Size takes a single factor, that of the longest axis, so a scale of (1, 2, 3) triples it.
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
    // Noise from 0 to 1 becomes a velocity from -strength to strength: 0.75 at a strength of 2
    // gives 0.25 * 4 = 1.
    return (field - Vector3::Uniform(0.5f)) * (2 * noise.strength);
}

std::optional<RayHit> FirstHit(const Particle& particle, std::span<Collider* const> scenery) {
    const Vector3 path = particle.position - particle.lastPosition;
    std::optional<RayHit> first;
    for (Collider* collider : scenery) {
        // Each hit shortens the ray for the colliders that follow, so the last hit found is the
        // nearest. A particle that has hardly moved has no direction to cast along and hits
        // nothing.
        const float reach = first ? first->distance : path.Length();
        if (reach > kShortestDirection) {
            const std::optional<RayHit> hit = Physics::Raycast({particle.lastPosition, path}, reach, *collider);
            first = hit ? hit : first;
        }
    }
    return first;
}

void Bounce(Particle& particle, const RayHit& hit, const ParticleBounce& rule) {
    // The part of the velocity that points into the surface. It is zero for a particle that
    // already heads away, which is then dampened but not thrown back.
    const Vector3 inward = hit.normal * std::min(Dot(particle.velocity, hit.normal), 0.0f);
    particle.position = hit.point + hit.normal * kSurfaceGap;
    // A fall at 10 onto a floor, with a bounce of 0.3 and a dampen of 0.4, becomes -10 + 13 = 3
    // and then 3 * 0.6 = 1.8 upwards.
    particle.velocity = (particle.velocity - inward * (1 + rule.bounce)) * (1 - rule.dampen);
    // The loss is added to the age, so a share of 1 ends the particle in this same step.
    particle.age += particle.lifetime * rule.lifetimeLoss;
}

void MarkTrail(Particle& particle, const ParticleTrail& trail) {
    auto& marks = particle.marks;
    // The marks together span the trail's seconds: 6 marks over 0.1 s have 5 gaps of 0.02 s. There
    // must be a first mark already, which the caller checks.
    const bool due = particle.age - marks[0].age >= trail.seconds / static_cast<float>(marks.size() - 1);
    if (due && Distance(particle.position, marks[0].position) >= trail.minVertexDistance) {
        // Makes room at the front; in a full array the oldest mark drops out.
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
    // The particle passes through world space even when the pool is local, because the values in
    // `start` are given there. The inverse below then brings all of it back.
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
        // This mark at birth is what gives a particle a trail; later steps add marks only where
        // there is one.
        particle.marks[particle.markCount++] = {particle.position, 0};
    }
    // Progress divides by the lifetime, so a particle without one must not get in.
    if (particle.lifetime > 0) {
        particles.push_back(particle);
    }
}

void ParticlePool::Step(const ParticleSettings& settings, const Matrix4& toWorld, float seconds) {
    clock += seconds;
    Fly(settings, settings.worldSpace ? Matrix4{} : toWorld.Inverse(), seconds);
    if (settings.collision && settings.worldSpace && !particles.empty()) {
        Collide(*settings.collision);
    }
    for (Particle& particle : particles) {
        if (settings.trail && particle.markCount > 0) {
            MarkTrail(particle, *settings.trail);
        }
    }
    // The others keep their order, on which oldest first depends.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticlePool::Fly(const ParticleSettings& settings, const Matrix4& fromWorld, float seconds) {
    const Vector3 fall = fromWorld.Direction(Physics::kGravity) * (settings.gravity * seconds);
    const Vector3 drift = fromWorld.Direction(settings.drift);
    // Exponential decay does not depend on how time is cut up: two half steps keep the same share
    // of the speed as one whole step.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        const Vector3 eddy = settings.noise.strength > 0 ? Eddy(settings.noise, particle.position, clock) : Vector3{};
        particle.lastPosition = particle.position;
        particle.velocity = (particle.velocity + fall) * speedKept;
        // Drift and eddies move the particle without entering its velocity, so they neither build
        // up nor die away with drag.
        particle.position += (particle.velocity + drift + eddy) * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
}

void ParticlePool::Collide(const ParticleBounce& rule) {
    // One box around all the paths gathers the colliders once for the whole pool. Taking the front
    // needs at least one particle, which Step checks.
    Bounds swept{particles.front().position, {}};
    for (const Particle& particle : particles) {
        swept.Include(particle.lastPosition);
        swept.Include(particle.position);
    }
    swept.extents += Vector3::Uniform(kSurfaceGap);
    Physics::OverlapBox(swept, scenery, Colliders::Scenery);
    for (Particle& particle : particles) {
        if (const std::optional<RayHit> hit = FirstHit(particle, scenery)) {
            Bounce(particle, *hit, rule);
        }
    }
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
    // An evenly drawn cosine spreads the headings evenly over the cap instead of crowding them at
    // its middle. A spread of 60 draws from 0.5 to 1, and 180 from -1 to 1.
    const float along = random.Range(std::cos(emitter.spread * kDegreesToRadians), 1);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random.Range(0, 2 * kPi);
    return Quaternion::LookRotation(emitter.direction) *
           Vector3{across * std::cos(turn), across * std::sin(turn), along};
}

}  // namespace Engine

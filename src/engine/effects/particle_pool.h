#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math/matrix.h"
#include "engine/core/random.h"
#include "engine/effects/particle_settings.h"

namespace Engine {

class Collider;

inline constexpr std::size_t kTrailMarks = 6;

/// Places and sizes are in the pool's space: the world's, or that of the system's object.
struct Particle {
    struct Mark {
        Vector3 position;
        float age = 0;
    };

    Vector3 position;
    Vector3 lastPosition;
    Vector3 velocity;
    Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;

    /// Where it has been, latest first. A particle without a trail has no marks.
    std::array<Mark, kTrailMarks> marks;
    std::size_t markCount = 0;

    float Progress() const { return age / lifetime; }
};

/// The live particles of one system, and their motion. It allocates only when the capacity grows.
class ParticlePool {
public:
    explicit ParticlePool(std::uint64_t seed) : random(seed) {}

    /// `toWorld` is the matrix of the system's object.
    void Emit(const ParticleSettings& settings, const Matrix4& toWorld, const ParticleStart& start);
    void Step(const ParticleSettings& settings, const Matrix4& toWorld, float seconds);
    void Clear() { particles.clear(); }

    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }

private:
    void Fly(const ParticleSettings& settings, const Matrix4& fromWorld, float seconds);
    void Collide(const ParticleBounce& rule);
    Particle Draw(const ParticleSettings& settings);
    float Draw(Between range) { return random.Range(range.low, range.high); }
    Vector3 DrawHeading(const ParticleEmitter& emitter);

    std::vector<Particle> particles;
    std::vector<Collider*> scenery;
    Random random;
    float clock = 0;
};

/// The one number by which a matrix is taken to scale sizes and widths.
inline float SizeScale(const Matrix4& matrix) {
    return std::sqrt(std::max({matrix.columns[0].Xyz().LengthSquared(), matrix.columns[1].Xyz().LengthSquared(),
                               matrix.columns[2].Xyz().LengthSquared()}));
}

}  // namespace Engine

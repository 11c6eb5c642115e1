#pragma once

#include <optional>

#include "engine/core/math/curve.h"
#include "engine/core/math/vector.h"

namespace Engine {

/// A number that each particle draws for itself. In a scene file it is one number or [low, high].
struct Between {
    constexpr Between(float value = 0) : low(value), high(value) {}
    constexpr Between(float low, float high) : low(low), high(high) {}

    static Between FromJson(const JsonValue& json);

    float low;
    float high;
};

/// Where particles appear and where they head, in the space of the system's object. The default is a point.
struct ParticleEmitter {
    /// The full size of a box and the radius of a ball. A particle starts at the sum of a point from each.
    Vector3 box;
    float radius = 0;

    Vector3 direction = kForward;

    /// How many degrees a particle may head away from `direction`; 180 is every way.
    float spread = 0;
    ENGINE_FIELDS(ParticleEmitter, box, radius, direction, spread)
};

/// Eddies in the air.
struct ParticleNoise {
    /// In metres per second.
    float strength = 0;

    /// Eddies per metre, and how fast they pass.
    float frequency = 1;
    float scrollSpeed = 0;
    ENGINE_FIELDS(ParticleNoise, strength, frequency, scrollSpeed)
};

/// What hitting static scenery does to a particle in world space. Each is a share, from 0 to 1.
struct ParticleBounce {
    /// Of the speed into the surface, which comes back.
    float bounce = 0.3f;

    /// Of the whole speed and of the whole lifetime, which are lost.
    float dampen = 0.4f;
    float lifetimeLoss = 0;
    ENGINE_FIELDS(ParticleBounce, bounce, dampen, lifetimeLoss)
};

/// Draws a particle as a streak behind it, of length size x `lengthScale` + speed x `velocityScale`.
struct ParticleStretch {
    float lengthScale = 2;
    float velocityScale = 0.02f;
    ENGINE_FIELDS(ParticleStretch, lengthScale, velocityScale)
};

/// A ribbon along a particle's path, which dies with it.
struct ParticleTrail {
    /// The share of the particles that have one.
    float ratio = 1;
    float seconds = 0.1f;
    float minVertexDistance = 0.025f;

    /// As a share of the particle's size.
    float width = 0.5f;
    ENGINE_FIELDS(ParticleTrail, ratio, seconds, minVertexDistance, width)
};

/// All that a particle system can be told. By default it emits nothing by itself.
struct ParticleSettings {
    /// No particle is emitted while this many are alive.
    int capacity = 128;

    /// Plays whenever its object becomes active.
    bool autoPlay = true;

    /// Playing emits `burst` particles at once and `rate` per second for `duration` seconds, and again if it loops.
    bool loop = true;
    float duration = 1;
    float rate = 0;
    int burst = 0;

    /// Starts as if it had long been playing, as a fire should.
    bool prewarm = false;

    /// Particles in world space stay behind when the object moves; the others move with it. Either way they are born
    /// to its scale.
    bool worldSpace = true;
    ParticleEmitter emitter;

    Between lifetime = 1;
    Between speed = 0;

    /// The diameter in metres.
    Between size = 0.05f;

    /// Degrees about the line of sight, and degrees per second.
    Between angle = 0;
    Between spin = 0;

    /// With `otherColor`, each particle takes some mix of the two.
    Color color = kWhite;
    std::optional<Color> otherColor;

    /// As a share of the world's gravity.
    float gravity = 0;

    /// The rate per second at which speed dies away.
    float drag = 0;

    /// A steady velocity in world space, on top of each particle's own.
    Vector3 drift;
    ParticleNoise noise;

    /// These multiply a particle's own colour and size, from its birth at 0 to its death at 1.
    Gradient colorOverLife;
    Curve sizeOverLife;

    std::optional<ParticleBounce> collision;
    std::optional<ParticleStretch> stretch;
    std::optional<ParticleTrail> trail;

    /// Limits to a particle's size, as shares of the height of the view.
    float minScreenSize = 0;
    float maxScreenSize = 0.5f;

    ENGINE_FIELDS(ParticleSettings, capacity, autoPlay, loop, duration, rate, burst, prewarm, worldSpace, emitter,
                  lifetime, speed, size, angle, spin, color, otherColor, gravity, drag, drift, noise, colorOverLife,
                  sizeOverLife, collision, stretch, trail, minScreenSize, maxScreenSize)
};

/// One particle to emit by hand, in world space and whatever the object's scale. What is left out comes from the
/// settings.
struct ParticleStart {
    std::optional<Vector3> position = {};
    std::optional<Vector3> velocity = {};
    std::optional<float> lifetime = {};
    std::optional<float> size = {};
    std::optional<Color> color = {};
};

}  // namespace Engine

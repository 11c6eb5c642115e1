#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/vector.h"

namespace Engine {

/// All there is to a generator: saving this and putting it back repeats the draws.
struct RandomState {
    std::int32_t s0 = 0;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    std::int32_t s3 = 0;
    ENGINE_FIELDS(RandomState, s0, s1, s2, s3)

    bool operator==(const RandomState&) const = default;
};

/// A small, fast generator (xoshiro128**) that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) { Seed(seed); }

    /// The generator of the game's rules, which is saved with a run. Presentation must draw from one of its own.
    static Random& Shared();

    /// The only place where chance enters the program: seeds `Shared` and all that `FreshSeed` will give.
    static void SeedProgram(std::uint64_t seed);

    /// A seed for a generator that need not repeat itself. Taking one leaves `Shared` alone.
    static std::uint64_t FreshSeed();

    /// 32 lower-case hexadecimal digits that no other call will give.
    static std::string UniqueId();

    void Seed(std::uint64_t seed);
    RandomState State() const;

    /// A state of all zeros would give nothing but zeros, so it reseeds instead.
    void SetState(RandomState state);

    std::uint32_t Bits();

    /// In [0, 1).
    float Value();
    double PreciseValue();

    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Integer(int low, int high);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint32_t words[4] = {};
};

/// Smooth noise of about 0 to 1, with features about one unit apart.
float PerlinNoise(float x, float y);

}  // namespace Engine

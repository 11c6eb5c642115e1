/*
 * Turns one 64-bit program seed into generator states, and generator draws into floats, integers
 * and points. `FreshSeed` steps `programSeed` through `NextSeedWord`, while `Seed` steps its own
 * copy of a seed to fill the four state words. The other draws come down to `Bits`, so changing
 * how many draws a method takes, or their order, changes what a saved state yields afterwards.
 */
#include "engine/core/random.h"

#include <array>
#include <bit>

#include <fmt/core.h>
#include <stb/stb_perlin.h>

namespace Engine {
namespace {

std::uint64_t programSeed = 0;

// SplitMix64, which makes unrelated words of neighbouring seeds.
std::uint64_t NextSeedWord(std::uint64_t& seed) {
    std::uint64_t word = seed += 0x9E3779B97F4A7C15;
    word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
    word = (word ^ word >> 27) * 0x94D049BB133111EB;
    return word ^ word >> 31;
}

}  // namespace

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

void Random::SeedProgram(std::uint64_t seed) {
    programSeed = seed;
    // `Shared` takes the first word after the new program seed, so later `FreshSeed` calls start
    // from the second.
    Shared().Seed(FreshSeed());
}

std::uint64_t Random::FreshSeed() {
    return NextSeedWord(programSeed);
}

std::string Random::UniqueId() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the halves could swap between compilers.
    const std::uint64_t high = FreshSeed();
    return fmt::format("{:016x}{:016x}", high, FreshSeed());
}

void Random::Seed(std::uint64_t seed) {
    for (std::uint32_t& word : words) {
        word = static_cast<std::uint32_t>(NextSeedWord(seed));
    }
}

RandomState Random::State() const {
    return std::bit_cast<RandomState>(words);
}

void Random::SetState(RandomState state) {
    if (state == RandomState{}) {
        Seed(FreshSeed());
    } else {
        std::ranges::copy(std::bit_cast<std::array<std::uint32_t, 4>>(state), words);
    }
}

std::uint32_t Random::Bits() {
    const std::uint32_t result = std::rotl(words[1] * 5, 7) * 9;
    // Taken before `words[1]` is mixed below; the last steps need its old value.
    const std::uint32_t shifted = words[1] << 9;
    words[2] ^= words[0];
    words[3] ^= words[1];
    words[1] ^= words[2];
    words[0] ^= words[3];
    words[2] ^= shifted;
    words[3] = std::rotl(words[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

double Random::PreciseValue() {
    return Bits() * 0x1p-32;
}

int Random::Integer(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Widened first, as `high - low` can exceed an int: the full range spans 2^32 - 1.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales the draw and keeps the upper 32 bits: with a span of 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * span >> 32));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // Area grows with the square of the radius, so without the root the points would crowd at the
    // centre. The cube root below does the same for volume.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * kPi);
    // Bands of equal height cover equal areas of a sphere, so an even height gives an even spread.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float PerlinNoise(float x, float y) {
    // Gradient noise is zero on the lattice, so a slice between two of its planes varies at whole x and y too.
    constexpr float kSlice = 0.37f;
    constexpr float kSpread = 0.62f;
    return 0.5f + kSpread * stb_perlin_noise3(x, y, kSlice, 0, 0, 0);
}

}  // namespace Engine

/*
 * Builds the coin's picture and its sound from formulas, so neither needs an asset. CoinPixel is
 * called for each pixel and layers the outline, the gold, the hammer stamp and the scratch. The
 * shapes are tested in coordinates where the coin's radius is about 1. No random source is used,
 * so the picture follows from the constants alone.
 */
#include "interface/wallet/coin.h"

#include "sound/synthesis.h"

namespace Quorvane {
namespace {

constexpr int kCoinPixels = 96;
constexpr float kCoinCenter = 47.5f;
constexpr float kCoinRadius = 43;
constexpr float kRimRadius = 0.81f;
constexpr float kGrooveRadius = 0.76f;
constexpr Color kStampColor{0.26f, 0.135f, 0.035f};

constexpr int kTickSamples = 2646;

bool OnCoin(Vector2 point) {
    // Two sine waves make the edge uneven. The radius stays below 0.98 + 0.029 = 1.009, or about
    // 43.4 pixels, which fits the 47.5 from the centre to the outermost pixel.
    const float angle = std::atan2(point.y, point.x);
    return point.Length() <= 0.98f + 0.017f * std::sin(13 * angle) + 0.012f * std::sin(23 * angle);
}

bool OnHammer(Vector2 point) {
    // The hammer's own axes, turned about 30 degrees from the coin's. The handle runs to 0.28 and
    // the head starts at 0.18, so the overlap leaves no gap.
    const float along = 0.87f * point.y - 0.5f * point.x;
    const float aside = std::abs(0.5f * point.y + 0.87f * point.x);
    return (along > -0.43f && along < 0.28f && aside < 0.075f) || (along > 0.18f && along < 0.4f && aside < 0.31f);
}

bool OnScratch(Vector2 point) {
    return point.x > -0.53f && point.x < -0.03f && std::abs(point.y + 0.27f + 0.36f * point.x) < 0.012f;
}

Color Gold(float radius, float shade) {
    if (radius > kRimRadius) {
        return Lerp(Color{0.21f, 0.11f, 0.025f}, Color{1, 0.8f, 0.37f}, 0.95f * shade);
    }
    const Color face = Lerp(Color{0.32f, 0.17f, 0.045f}, Color{0.95f, 0.73f, 0.27f}, shade);
    // The groove between 0.76 and 0.81 is a darker face, about two pixels wide.
    return radius > kGrooveRadius ? face * 0.55f : face;
}

Color CoinPixel(int column, int row) {
    const Vector2 pixel{static_cast<float>(column), static_cast<float>(row)};
    const Vector2 point = (pixel - Vector2{kCoinCenter, kCoinCenter}) / kCoinRadius;
    if (!OnCoin(point)) {
        return kClear;
    }
    const float wear = PerlinNoise(0.27f * pixel.x, 0.27f * pixel.y) - 0.5f;
    // Light falls from the side of negative x and positive y. Without wear, the point (-0.7, 0.7)
    // gets about 0.89 and the opposite one about 0.23.
    const float shade = Clamp01(0.56f + 0.3f * point.y - 0.17f * point.x + 0.22f * wear);
    const Color color = OnHammer(point) ? kStampColor : Gold(point.Length(), shade);
    return OnScratch(point) ? color * 0.6f : color;
}

}  // namespace

std::shared_ptr<Texture> MakeCoinTexture() {
    std::shared_ptr<Texture> texture = Texture::Generate(kCoinPixels, kCoinPixels, CoinPixel);
    texture->name = "Hammer-stamped worn gold";
    return texture;
}

std::shared_ptr<AudioClip> MakeCoinTick() {
    using namespace Synthesis;
    std::vector<float> samples = Sample(kTickSamples, kFullRate, [](float t) {
        // The partials are not whole multiples of the lowest, which gives a metallic ring. Their
        // weights add up to 0.7, which leaves headroom below full level.
        const float ring = 0.38f * Sine(1470, t) + 0.2f * Sine(2381, t) + 0.12f * Sine(3497, t);
        return std::sin(kPi / 2 * Ramp(t, 0.003f)) * Decay(95, t) * ring;
    });
    // The decay only approaches zero, so the last sample is set to it to end without a click.
    samples.back() = 0;
    return std::make_shared<AudioClip>("Coin counter / dry metal", std::move(samples), kFullRate);
}

}  // namespace Quorvane

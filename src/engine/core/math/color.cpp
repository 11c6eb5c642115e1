/*
 * Converts colours between hue, hex text, sRGB and linear light. Text is checked in full before a
 * colour is built from it. The curves between sRGB and linear work on one channel at a time, and
 * alpha passes through them untouched.
 */
#include "engine/core/math/color.h"

#include <charconv>

#include <fmt/core.h>

namespace Engine {
namespace {

// The curve is defined up to 1. What lies above is plain intensity, and passes through as it is.
float SrgbToLinear(float channel) {
    if (channel >= 1) {
        return channel;
    }
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float channel) {
    if (channel >= 1) {
        return channel;
    }
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        // The three channels share one trapezoid over the hue, each shifted by its phase. At hue
        // 0, red gets |0 - 3| - 1 = 2, held to 1, while green gets |4 - 3| - 1 = 0.
        const float pure = Clamp01(std::abs(Repeat(hue + phase, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means bad input. Eight digits at most cannot overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    const Color opaque = FromHex(static_cast<int>(hasAlpha ? bits >> 8 : bits));
    return hasAlpha ? opaque.WithAlpha(static_cast<float>(bits & 0xFF) / 255) : opaque;
}

std::string Color::Hex() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

Color Color::ToLinear() const {
    return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a};
}

Color Color::ToSrgb() const {
    return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), a};
}

}  // namespace Engine

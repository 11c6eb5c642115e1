#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data/fields.h"
#include "engine/core/math/maths.h"

namespace Engine {

/// A colour as one would pick it: sRGB, with channels above 1 for what glows. The renderer makes it linear.
/// The operators work on all four channels; `Brightened` leaves alpha alone.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    ENGINE_FIELDS(Color, r, g, b, a)

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    /// Hue, saturation and value each run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB" in capitals.
    std::string Hex() const;

    Color ToLinear() const;
    Color ToSrgb() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Brightened(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// One channel as a byte, held to its range.
inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_format.h"

namespace Engine {

/// The box round a character's ink in whole pixels, measured from the pen on the baseline with y up.
struct GlyphMetrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
};

/// One byte per pixel of the box, with rows running upward.
struct GlyphImage {
    GlyphMetrics box;
    std::vector<std::uint8_t> pixels;
};

/// Which picture of a character is wanted.
struct GlyphRequest {
    char32_t character = 0;
    float size = 0;
    FontStyle style = FontStyle::Normal;

    /// How far right of a whole pixel the pen stands.
    float shift = 0;

    /// Moves horizontal strokes on to the pixel grid, for a picture that will be shown pixel for pixel.
    bool hinted = false;

    bool operator==(const GlyphRequest&) const = default;
};

/// The outlines and measurements of one installed font. Sizes are ems in pixels. Measurements grow in exact proportion
/// to the size, so a text breaks into the same lines at any magnification. Main thread only.
class Typeface {
public:
    /// Each family is opened once and then stays open. Throws when it is not installed.
    static const Typeface& Installed(const std::string& family);

    explicit Typeface(const std::string& family);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    float Ascent(float size) const;
    float Descent(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }

    /// White space always counts as present. Any other character that is not draws as the font's empty box.
    bool Has(char32_t character) const;
    float Advance(char32_t character, float size, FontStyle style) const;
    std::optional<GlyphMetrics> Metrics(char32_t character, float size, FontStyle style) const;
    GlyphImage Rasterise(const GlyphRequest& request) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace Engine

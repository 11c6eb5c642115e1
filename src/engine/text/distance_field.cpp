/*
 * Converts a glyph's coverage bytes into a signed distance field by way of two grids of squared
 * distances, one to the nearest ink and one to the nearest paper. The picture's pixels seed both
 * grids, each grid spreads its seeds along rows and then columns, and the difference of the roots
 * becomes the output byte. Seeding must be finished before spreading.
 */
#include "engine/text/distance_field.h"

#include "engine/core/math/color.h"

namespace Engine {
namespace {

constexpr float kFar = 1e12f;

// Squared distances to the nearest seed, where each cell starts with its own distance as a seed.
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float initial)
        : width(width), height(height), cells(static_cast<std::size_t>(width * height), initial) {}

    float& At(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }

    // Squared distance separates into one sweep per axis. Nothing beyond `reach` matters, which keeps them short.
    void Spread(int reach) {
        Sweep(reach, 1, 0);
        // Starts from the row results, so a seed 3 cells across and 4 up arrives as 9 + 16 = 25.
        Sweep(reach, 0, 1);
    }

private:
    void Sweep(int reach, int stepX, int stepY) {
        // Every offset must read the values from before this sweep. Two steps of one cell would
        // otherwise cost 1 + 1 = 2 where the squared distance is 4.
        DistanceGrid source = *this;
        for (int offset = 1; offset <= reach; ++offset) {
            const int dx = offset * stepX;
            const int dy = offset * stepY;
            const auto cost = static_cast<float>(offset * offset);
            for (int y = dy; y < height; ++y) {
                for (int x = dx; x < width; ++x) {
                    At(x, y) = std::min(At(x, y), source.At(x - dx, y - dy) + cost);
                }
                for (int x = dx; x < width; ++x) {
                    At(x - dx, y - dy) = std::min(At(x - dx, y - dy), source.At(x, y) + cost);
                }
            }
        }
    }

    int width;
    int height;
    std::vector<float> cells;
};

// A partly covered pixel tells how far the outline is from its centre.
float SeedDistance(float coverage) {
    // A coverage of 0.25 gives 0.25 squared, or 0.0625. From 0.5 up the distance is 0, and no
    // coverage at all is no seed.
    const float gap = std::max(0.0f, 0.5f - coverage);
    return coverage > 0 ? gap * gap : kFar;
}

}  // namespace

GlyphImage ToDistanceField(const GlyphImage& coverage, int spread) {
    if (coverage.pixels.empty()) {
        return {};
    }
    const GlyphMetrics& ink = coverage.box;
    GlyphImage field{{ink.left - spread, ink.right + spread, ink.bottom - spread, ink.top + spread}, {}};
    // The margin keeps these starting values, which equal those of a pixel without coverage.
    DistanceGrid toInk(field.box.Width(), field.box.Height(), kFar);
    DistanceGrid toPaper(field.box.Width(), field.box.Height(), 0);
    auto pixel = coverage.pixels.begin();
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            const float covered = static_cast<float>(*pixel++) / 255;
            toInk.At(x + spread, y + spread) = SeedDistance(covered);
            toPaper.At(x + spread, y + spread) = SeedDistance(1 - covered);
        }
    }
    toInk.Spread(spread);
    toPaper.Spread(spread);
    for (int y = 0; y < field.box.Height(); ++y) {
        for (int x = 0; x < field.box.Width(); ++x) {
            const float depth = std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y));
            // With a spread of 6, a depth of 3 inside gives 0.5 + 3 / 12 = 0.75, and 6 outside
            // gives 0.
            field.pixels.push_back(ToByte(0.5f + depth / static_cast<float>(2 * spread)));
        }
    }
    return field;
}

}  // namespace Engine

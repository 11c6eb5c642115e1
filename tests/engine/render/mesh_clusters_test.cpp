/*
 * Checks which index ranges of a mesh `MeshClusters` keeps for a given view, on a row of squares
 * where a square's number is also its x. Ranges are compared as whole runs, so the test also shows
 * that neighbouring runs are joined.
 */
#include "engine/render/meshes/mesh_clusters.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr std::uint32_t kIndicesPerQuad = 6;

// A row of unit squares from x = 0, in the plane z = 0.
MeshData Row(int squares) {
    MeshData row{.submeshes = {{}}};
    for (int square = 0; square < squares; ++square) {
        const auto x = static_cast<float>(square);
        row.positions.insert(row.positions.end(), {{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}});
        const auto corner = static_cast<std::uint32_t>(4 * square);
        row.AddQuad(corner, corner + 1, corner + 2, corner + 3);
    }
    return row;
}

// Turns squares into indices: `Squares(48, 18)` starts at index 288 and is 108 long.
IndexRange Squares(std::uint32_t first, std::uint32_t count) {
    return {first * kIndicesPerQuad, count * kIndicesPerQuad};
}

// Sees from x = left to x = right.
Frustum Between(float left, float right) {
    return Frustum(Matrix4::Orthographic(left, right, -2, 2, -1, 1));
}

TEST(MeshClusters, LeaveOutWhatLiesOutOfViewAndKeepWhatTheyDoNotCover) {
    const MeshData row = Row(100);

    // Clusters of 32 triangles, which is 16 squares, over the first 80 squares only.
    MeshClusters clusters;
    clusters.Add(row, Squares(0, 50));
    clusters.Add(row, Squares(50, 30));

    // The clusters start at squares 0, 16, 32 and 48 for the first range and at 50 and 66 for the
    // second. A view from 49.5 to 50.5 touches 48 to 50 and 50 to 66, which join into 18 squares
    // from 48.
    const struct {
        const char* what;
        Frustum view;
        IndexRange range;
        std::vector<IndexRange> runs;
    } cases[] = {
        {"all in view is one run", Between(-1, 101), Squares(0, 100), {Squares(0, 100)}},
        {"neighbours in view join", Between(0.5f, 20), Squares(0, 100), {Squares(0, 32), Squares(80, 20)}},
        {"a cluster ends where its range does", Between(49.5f, 50.5f), Squares(0, 80), {Squares(48, 18)}},
        {"a range may begin within a cluster", Between(-1, 101), Squares(8, 30), {Squares(8, 30)}},
        {"what no cluster covers is kept", Between(200, 300), Squares(70, 30), {Squares(80, 20)}},
        {"nothing in view leaves nothing", Between(200, 300), Squares(0, 80), {}},
    };
    for (const auto& [what, view, range, runs] : cases) {
        std::vector<IndexRange> visible;
        clusters.Visible(range, view, visible);
        EXPECT_EQ(visible, runs) << what;
    }
}

}  // namespace
}  // namespace Engine

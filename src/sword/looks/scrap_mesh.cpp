/*
 * Builds one mesh out of flat outlines, each thickened into a plate with sloping rims, turned
 * about z and moved into place. Plates lists them, AddPlate cuts each into facets, and AddFacet
 * writes every triangle with its own corners. Normals come last, since they are worked out from
 * the finished triangles.
 */
#include "sword/looks/scrap_mesh.h"

namespace Quorvane {
namespace {

// The values serve as submesh indices, so their order must match the list of materials the mesh is
// drawn with.
enum Surface : std::size_t { Steel, Bevel, Grip };

// A share of the way from an outline point to the plate's middle, not a distance, so wide plates
// get wide bevels.
constexpr float kBevelInset = 0.12f;
constexpr int kWraps = 6;
constexpr Vector3 kFirstWrap{-0.125f, -0.26f, -0.043f};
constexpr Vector3 kWrapStep{0.004f, 0.025f, 0};

// The outline runs counterclockwise with x to the right and y up, and AddPlate's winding depends
// on it. Each edge must also be in plain view of the mean of the corners, where the faces fan out
// from.
struct Plate {
    std::vector<Vector2> outline;
    Vector3 offset;
    float angle;
    float depth;
    Surface surface;
};

std::vector<Plate> Plates() {
    // clang-format off
    std::vector<Plate> plates{
        // The stump of the blade, its snapped tip, the guard and the grip.
        {{{-0.065f, -0.06f}, {0.068f, -0.06f}, {0.065f, 0.22f}, {0.018f, 0.185f}, {-0.01f, 0.24f}, {-0.064f, 0.2f}},
         {-0.085f, 0, -0.01f}, -12, 0.045f, Steel},
        {{{-0.058f, -0.13f}, {-0.013f, -0.1f}, {0.012f, -0.155f}, {0.056f, -0.12f}, {0.043f, 0.17f}, {0, 0.26f},
          {-0.046f, 0.17f}},
         {0.13f, 0.14f, 0.004f}, 24, 0.035f, Steel},
        {{{-0.18f, -0.04f}, {-0.14f, -0.058f}, {0.015f, -0.015f}, {0.15f, -0.035f}, {0.17f, -0.01f}, {0.014f, 0.027f},
          {-0.15f, 0.005f}},
         {-0.085f, -0.073f, 0.002f}, -12, 0.055f, Steel},
        {{{-0.035f, -0.15f}, {0.025f, -0.15f}, {0.037f, 0.035f}, {-0.04f, 0.035f}},
         {-0.11f, -0.14f, -0.004f}, -12, 0.063f, Grip},

        // The pommel and a chip.
        {{{-0.048f, -0.025f}, {-0.028f, -0.043f}, {0.031f, -0.04f}, {0.043f, -0.014f}, {0.029f, 0.018f},
          {-0.029f, 0.021f}},
         {-0.144f, -0.322f, -0.008f}, -12, 0.07f, Steel},
        {{{-0.08f, -0.017f}, {0.035f, -0.03f}, {0.065f, 0.002f}, {-0.016f, 0.027f}},
         {0.19f, -0.11f, 0.018f}, -38, 0.02f, Steel},
    };
    // The wraps climb the grip just in front of it: their backs are at z -0.0385, the grip's face
    // at -0.0355.
    for (int wrap = 0; wrap < kWraps; ++wrap) {
        plates.push_back({{{-0.035f, -0.007f}, {0.035f, -0.004f}, {0.035f, 0.008f}, {-0.035f, 0.003f}},
                          kFirstWrap + kWrapStep * static_cast<float>(wrap), -12, 0.009f, Grip});
    }
    // clang-format on
    return plates;
}

// No vertex is shared, so that every facet is flat.
void AddFacet(MeshData& mesh, Surface surface, Vector3 a, Vector3 b, Vector3 c) {
    const std::uint32_t first = mesh.VertexCount();
    for (const Vector3 corner : {a, b, c}) {
        mesh.positions.push_back(corner);
        mesh.uvs.push_back({corner.x + 0.5f, corner.y + 0.5f});
    }
    mesh.AddTriangle(first, first + 1, first + 2, surface);
}

void AddPlate(MeshData& mesh, const Plate& plate) {
    Vector2 middle;
    for (const Vector2 point : plate.outline) {
        middle += point / static_cast<float>(plate.outline.size());
    }
    const Quaternion turn = Quaternion::Euler(0, 0, plate.angle);
    const auto placed = [&](Vector2 point, float z) { return turn * Vector3{point.x, point.y, z} + plate.offset; };
    // The outline itself lies at z 0, where the plate is widest. Both faces are drawn in towards
    // the middle, half the depth before and behind it.
    const auto onFace = [&](Vector2 point) { return placed(Lerp(point, middle, kBevelInset), -plate.depth / 2); };
    const Vector3 through = kForward * plate.depth;
    const Vector3 hub = onFace(middle);
    const Surface side = plate.surface == Grip ? Grip : Bevel;

    for (std::size_t i = 0; i < plate.outline.size(); ++i) {
        const Vector2 from = plate.outline[i];
        const Vector2 to = plate.outline[(i + 1) % plate.outline.size()];
        // The front runs against the outline and the back with it, so that both face outwards.
        // Each edge yields six facets, so a plate of four corners has 24, with 72 vertices.
        AddFacet(mesh, plate.surface, hub, onFace(to), onFace(from));
        AddFacet(mesh, side, onFace(from), onFace(to), placed(to, 0));
        AddFacet(mesh, side, onFace(from), placed(to, 0), placed(from, 0));
        AddFacet(mesh, plate.surface, hub + through, onFace(from) + through, onFace(to) + through);
        AddFacet(mesh, plate.surface, onFace(from) + through, placed(from, 0), placed(to, 0));
        AddFacet(mesh, plate.surface, onFace(from) + through, placed(to, 0), onFace(to) + through);
    }
}

}  // namespace

MeshData ScrapMesh() {
    MeshData mesh;
    for (const Plate& plate : Plates()) {
        AddPlate(mesh, plate);
    }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace Quorvane

/*
 * Cuts a bar's mesh finely at construction and stores three torn variants as blend shapes, so that
 * a later Bend only has to set weights. Bend puts the prepared mesh on the renderer and switches
 * the straight colliders off; CommitCollision bakes the weights that Bend left there into a mesh
 * collider; Straighten puts the original mesh and colliders back. CommitCollision therefore
 * belongs after the last Bend, as a further Bend changes the picture but not the baked shape.
 */
#include "dragon/tribute/bendable_bar.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

// Each split makes four triangles, so one source triangle ends as at most 4^4 = 256.
constexpr int kDeepestSplit = 4;
constexpr float kLongestEdgeSquared = 0.004f;

// The tear has its full force this near its centre and this low, and fades out beyond.
constexpr float kTearHalfWidth = 0.25f;
constexpr float kTearFadeWidth = 0.54f;
constexpr float kTearTop = 1.36f;
constexpr float kTearFadeTop = 2.05f;
constexpr float kTearSpread = 0.24f;
constexpr float kTearLift = 0.31f;
constexpr float kTearPull = 0.42f;

struct Corner {
    Vector3 position;
    Vector2 uv;
    Color color;
};

Corner CornerOf(const MeshData& mesh, std::uint32_t index) {
    return {mesh.positions[index], mesh.uvs.empty() ? Vector2{} : mesh.uvs[index],
            mesh.colors.empty() ? kWhite : mesh.colors[index]};
}

Corner Midway(const Corner& a, const Corner& b) {
    return {(a.position + b.position) / 2, (a.uv + b.uv) / 2, Lerp(a.color, b.color, 0.5f)};
}

// Cuts at the edge midpoints until the longest edge is short enough or the depth limit is reached.
// A longest edge of 0.2 has squares 0.04, 0.01 and 0.0025 at successive depths, so it stops at
// depth 2 with 16 triangles. Every leaf adds its own three vertices and shares none.
void Split(const Corner& a, const Corner& b, const Corner& c, int depth, MeshData& result) {
    const auto edge = [](const Corner& from, const Corner& to) {
        return (from.position - to.position).LengthSquared();
    };
    if (depth >= kDeepestSplit || std::max({edge(a, b), edge(b, c), edge(c, a)}) <= kLongestEdgeSquared) {
        const std::uint32_t first = result.VertexCount();
        result.positions.insert(result.positions.end(), {a.position, b.position, c.position});
        result.uvs.insert(result.uvs.end(), {a.uv, b.uv, c.uv});
        result.colors.insert(result.colors.end(), {a.color, b.color, c.color});
        result.AddTriangle(first, first + 1, first + 2);
        return;
    }
    const Corner ab = Midway(a, b);
    const Corner bc = Midway(b, c);
    const Corner ca = Midway(c, a);
    Split(a, ab, ca, depth + 1, result);
    Split(ab, b, bc, depth + 1, result);
    Split(ca, bc, c, depth + 1, result);
    Split(ab, bc, ca, depth + 1, result);
}

MeshData Subdivided(const MeshData& source) {
    MeshData result;
    result.linearColors = source.linearColors;
    for (const std::vector<std::uint32_t>& indices : source.submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Split(CornerOf(source, indices[i]), CornerOf(source, indices[i + 1]), CornerOf(source, indices[i + 2]), 0,
                  result);
        }
    }
    result.RecalculateNormals();
    return result;
}

// The bars spread away from the centre, rise, and are pulled out towards the dragon.
Vector3 Torn(Vector3 point, float center) {
    // Example: a low point 0.52 to the side is halfway through the fade, so the force is 0.5 and
    // it moves 0.062 outward, 0.155 up and 0.21 forward.
    const float aside = point.x - center;
    const float force = (1 - SmoothStep((std::abs(aside) - kTearHalfWidth) / kTearFadeWidth)) *
                        (1 - SmoothStep(InverseLerp(kTearTop, kTearFadeTop, point.y)));
    return point + force * Vector3{aside * kTearSpread, kTearLift, kTearPull};
}

// Index 0, 1 and 2 tear at -0.25, 0 and 0.25. The tear is measured in the window's frame, so each
// point goes there and back; the shape then keeps only the differences from the straight mesh.
BlendShape Tear(const MeshData& straight, const Matrix4& toWindow, int index) {
    const float center = static_cast<float>(index - 1) * BendableBar::kSideTear;
    const Matrix4 fromWindow = toWindow.Inverse();
    MeshData bent;
    bent.submeshes = straight.submeshes;
    for (const Vector3 point : straight.positions) {
        bent.positions.push_back(fromWindow.Point(Torn(toWindow.Point(point), center)));
    }
    bent.RecalculateNormals();

    BlendShape shape{fmt::format("Gate bend {}", index), std::move(bent.positions), std::move(bent.normals)};
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        shape.positions[i] -= straight.positions[i];
        shape.normals[i] -= straight.normals[i];
    }
    return shape;
}

void SetSolid(const std::vector<Handle<Collider>>& colliders, bool solid) {
    for (const Handle<Collider> collider : colliders) {
        if (collider) {
            collider->SetEnabled(solid);
        }
    }
}

}  // namespace

BendableBar::BendableBar(MeshRenderer& bar, const Transform& window) : renderer(&bar), original(bar.mesh) {
    MeshData prepared = Subdivided(original->Data());
    for (int index = 0; index < 3; ++index) {
        prepared.blendShapes.push_back(Tear(prepared, window.WorldToLocal() * bar.DrawMatrix(), index));
    }
    mesh = std::make_shared<Mesh>(std::move(prepared), "Prepared gate deformation");
    bar.Owner().ForEachComponent<Collider>([&](Collider& collider) {
        if (collider.Enabled()) {
            colliders.emplace_back(&collider);
        }
    });
}

// The three weights share out the amount: a center of 0.1 gives left 0, middle 0.6 and right 0.4,
// and from 0.25 on only the side shape counts. An amount above 1 passes through unclamped.
void BendableBar::Bend(float center, float amount) const {
    if (!renderer) {
        return;
    }
    const float left = Clamp01(-center / kSideTear);
    const float right = Clamp01(center / kSideTear);
    const float weight = amount * kFullBlendWeight;
    renderer->mesh = mesh;
    renderer->blendWeights = {left * weight, (1 - left - right) * weight, right * weight};
    SetSolid(colliders, false);
}

// A bar that had no enabled collider when straight gets none when bent either. The collider and
// its mesh are made on the first commit and refilled on later ones.
void BendableBar::CommitCollision() {
    if (!renderer || colliders.empty()) {
        return;
    }
    if (!bentCollider) {
        bentCollider = &renderer->Owner().AddComponent<MeshCollider>();
        bentCollider->mesh = std::make_shared<Mesh>();
    }
    mesh->Blend(renderer->blendWeights, *bentCollider->mesh);
    bentCollider->SetEnabled(true);
}

void BendableBar::Straighten() const {
    if (renderer) {
        renderer->mesh = original;
        renderer->blendWeights.clear();
    }
    if (bentCollider) {
        bentCollider->SetEnabled(false);
    }
    SetSolid(colliders, true);
}

}  // namespace Quorvane

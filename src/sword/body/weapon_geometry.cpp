/*
 * Works out which renderers make up the solid body of a weapon model and measures it in the
 * model's own space. The measurements stored on a `RodedWeaponModel` win when it has baked
 * geometry; otherwise the meshes are walked through `ForEachSolid`, which relies on `IsSolid` to
 * leave effects out. Nothing is cached, so a model without baked values is walked anew at each
 * call.
 */
#include "sword/body/weapon_geometry.h"

#include "sword/weapon_model.h"

namespace Quorvane::RodedWeaponGeometry {
namespace {

constexpr float kSmallestMerchantSize = 0.01f;
constexpr float kLargestMerchantScale = 0.5f;

const RodedWeaponModel* Baked(const Transform& model) {
    const auto* authored = model.Owner().GetComponent<RodedWeaponModel>();
    return authored && authored->hasBakedGeometry ? authored : nullptr;
}

// Climbs from the part to the model, so an effect component on any ancestor in between, or on the
// model itself, rules out the whole branch beneath it.
bool IsEffect(const Transform& part, const Transform& model) {
    if (part.Owner().GetComponent<RodedWeaponEffect>()) {
        return true;
    }
    return &part != &model && part.Parent() && IsEffect(*part.Parent(), model);
}

}  // namespace

// With a maximum of 0.6, a body 2 long gets 0.3, while one 1 long would get 0.6 and is held at
// 0.5. The floor on the size keeps an empty box from dividing by zero.
float MerchantScale(const Bounds& body, float maximum) {
    return std::min(maximum / std::max(LargestAxis(body.Size()), kSmallestMerchantSize), kLargestMerchantScale);
}

Transform* Body(const Transform& model) {
    return model.Find("Visual/Body");
}

bool IsSolid(const Renderer& renderer, const Transform& model) {
    const Transform& part = renderer.GetTransform();
    const Transform* body = Body(model);
    return dynamic_cast<const MeshRenderer*>(&renderer) && !IsEffect(part, model) && (!body || part.IsUnder(body));
}

Matrix4 PartToFrame(const MeshRenderer& part, const Transform& frame) {
    return frame.WorldToLocal() * part.GetTransform().LocalToWorld();
}

Bounds BoundsIn(const Transform& model) {
    if (const RodedWeaponModel* baked = Baked(model)) {
        return baked->geometryBounds;
    }
    std::optional<Bounds> bounds;
    ForEachSolid(model, Search::IncludeInactive, [&](const MeshRenderer& part) {
        // Transforms the box of each part, not its vertices, so a rotated part can make the result
        // larger than the mesh. Inactive parts count here, unlike in `SupportPoints`.
        Include(bounds, part.LocalBounds().Transformed(PartToFrame(part, model)));
    });
    return bounds.value_or(Bounds{});
}

std::vector<Vector3> SupportPoints(const Transform& model) {
    if (const RodedWeaponModel* baked = Baked(model); baked && !baked->supportVertices.empty()) {
        return baked->supportVertices;
    }
    std::vector<Vector3> points;
    ForEachSolid(model, Search::ActiveOnly, [&](const MeshRenderer& part) {
        const Matrix4 toModel = PartToFrame(part, model);
        for (const Vector3 vertex : part.mesh->Data().positions) {
            points.push_back(toModel.Point(vertex));
        }
    });
    return points;
}

std::optional<Bounds> Support(const Transform& model, const Matrix4& modelToSpace) {
    std::optional<Bounds> support;
    for (const Vector3 point : SupportPoints(model)) {
        // Each point is moved before the box grows; moving a finished box instead would loosen it
        // under rotation.
        Include(support, modelToSpace.Point(point));
    }
    return support;
}

float Top(const Transform& model) {
    if (const RodedWeaponModel* baked = Baked(model)) {
        return baked->geometryTop;
    }
    // Without baked values, a model that lacks "Visual/Body" yields 0 here, even though `IsSolid`
    // treats it as all body.
    const std::optional<Bounds> support = Body(model) ? Support(model, {}) : std::nullopt;
    return support ? std::max(support->Max().y, 0.0f) : 0;
}

}  // namespace Quorvane::RodedWeaponGeometry

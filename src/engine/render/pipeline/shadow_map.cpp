#include "engine/render/pipeline/shadow_map.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Casters count up to this many radii towards the light.
constexpr float kCasterReach = 3;

// The map follows the camera in steps of this many to its width. A step is a whole number of texels, so shadows do not
// crawl, and a long one, so the map can mostly be kept.
constexpr float kStepsAcross = 16;

// A renderer joins the still layer once it has kept its place for this many pictures, so that what only pauses, like a
// sword between two swings, does not have that layer drawn again.
constexpr int kPicturesToSettle = 3;

constexpr Matrix4 kClipToTexture{{{{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}}}};

// The smallest rectangle round both.
Rect Covering(const Rect& a, const Rect& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() ? b : a;
    }
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.MaxX(), b.MaxX()) - left, std::max(a.MaxY(), b.MaxY()) - bottom};
}

Matrix4 LightProjection(const Light& light, Vector3 eye) {
    const Matrix4 turn = Matrix4::Compose({}, light.GetTransform().Rotation().Inverse());
    const float radius = light.shadowRadius;
    Vector3 center = turn.Point(light.shadowsFollowCamera ? eye : light.GetTransform().Position());
    if (light.shadowsFollowCamera) {
        const float step = 2 * radius / kStepsAcross;
        center = Vector3{std::round(center.x / step), std::round(center.y / step), std::round(center.z / step)} * step;
    }
    return Matrix4::Orthographic(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                 center.z - kCasterReach * radius, center.z + radius) *
           turn;
}

}  // namespace

bool ShadowMap::Layer::Prepare(int size) {
    if (!depth || depth->Width() != size) {
        depth = std::make_shared<Texture>(size, size, Texture::Format::ShadowDepth);
        drawnDigest.reset();
    }
    const std::uint64_t digest = casters.ShapeDigest();
    return std::exchange(drawnDigest, digest) != digest;
}

void ShadowMap::Aim(const Light* light, Vector3 eye) {
    if (!depthOnly) {
        depthOnly = Material::Create("Engine/ShadowDepth");
    }
    still.casters.Clear();
    moving.casters.Clear();
    custom.Clear();
    placesNow.clear();
    movingArea = {};
    size = Graphics::Quality().shadowSize;
    const bool casts = light && light->shadows && light->shadowRadius > 0 && size > 0 && depthOnly;
    strength = casts ? Clamp01(light->shadowStrength) : 0;
    if (!casts) {
        return;
    }
    if (const Matrix4 aimed = LightProjection(*light, eye); std::exchange(worldToClip, aimed) != aimed) {
        still.drawnDigest.reset();
    }
    frustum = Frustum(worldToClip);
    texelMetres = 2 * light->shadowRadius / static_cast<float>(size);
}

void ShadowMap::AddCaster(const DrawItem& item) {
    const Material& material = *item.material;
    if (material.Queue() > RenderQueue::kLastOpaque || !material.PassEnabled(kShadowPass)) {
        return;
    }
    if (material.shader->FindPass(kShadowPass)) {
        custom.Add(item);
        IncludeMoving(item.bounds);
    } else if (!item.matrix || (item.renderer && HasSettled(item))) {
        still.casters.AddJoined(item, *depthOnly);
    } else {
        moving.casters.AddJoined(item, *depthOnly);
        IncludeMoving(item.bounds);
    }
}

// A texel round the edge allows for the rasteriser's rounding.
void ShadowMap::IncludeMoving(const Bounds& bounds) {
    constexpr float kMargin = 2;
    const Rect whole = WholeMap();
    Rect area = whole;
    if (bounds.center.IsFinite() && bounds.extents.IsFinite()) {
        std::optional<Bounds> clip;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            Include(clip, worldToClip.Point(bounds.center + Scale(bounds.extents, sign)));
        }
        const auto texel = [&](float clipped) { return (clipped * 0.5f + 0.5f) * static_cast<float>(size); };
        const float left = std::floor(texel(clip->Min().x) - kMargin);
        const float bottom = std::floor(texel(clip->Min().y) - kMargin);
        area = Rect{left, bottom, std::ceil(texel(clip->Max().x) + kMargin) - left,
                    std::ceil(texel(clip->Max().y) + kMargin) - bottom}
                   .Intersection(whole);
    }
    movingArea = Covering(movingArea, area);
}

Rect ShadowMap::WholeMap() const {
    return {0, 0, static_cast<float>(size), static_cast<float>(size)};
}

bool ShadowMap::HasSettled(const DrawItem& item) {
    Place place{item.renderer, *item.matrix, item.mesh->Version(), 0};
    const auto before = std::ranges::lower_bound(places, item.renderer, std::less(), &Place::renderer);
    if (before != places.end() && before->Same(place)) {
        place.stillFor = before->stillFor + 1;
    }
    placesNow.push_back(place);
    return place.stillFor >= kPicturesToSettle;
}

// A renderer of several submeshes was counted once for each, but all of them settle together.
void ShadowMap::KeepPlaces() {
    std::ranges::sort(placesNow, std::less(), &Place::renderer);
    const auto repeated = std::ranges::unique(placesNow, {}, &Place::renderer);
    placesNow.erase(repeated.begin(), repeated.end());
    std::swap(places, placesNow);
}

void ShadowMap::Draw(Device& device) {
    KeepPlaces();
    PropertyBlock& values = device.Values();
    values.SetFloat("uShadowStrength", 0);
    if (strength <= 0) {
        return;
    }
    values.SetMatrix("uWorldToClip", worldToClip);
    DrawLayers(device);
    values.SetFloat("uShadowStrength", strength);
    values.SetTexture("uShadowMap", moving.depth);
    values.SetMatrix("uWorldToShadow", kClipToTexture * worldToClip);
    values.SetVector("uShadowTexel", {1 / static_cast<float>(size), texelMetres, 0, 0});
}

void ShadowMap::DrawLayers(Device& device) {
    if (still.Prepare(size)) {
        device.Bind({.depth = still.depth.get()});
        device.ClearDepth();
        still.casters.SortOpaque({});
        still.casters.Draw(device, kShadowPass);
        moving.drawnDigest.reset();
        differs.reset();
    }
    const Texture* before = moving.depth.get();
    if (moving.Prepare(size) || !custom.Empty()) {
        // Only where the moving casters were or are now does the moving layer differ from the still one.
        const Rect area = differs && moving.depth.get() == before ? Covering(*differs, movingArea) : WholeMap();
        if (!area.IsEmpty()) {
            device.Copy(*still.depth, *moving.depth, area);
        }
        differs = movingArea;
        moving.casters.SortOpaque({});
        moving.casters.Draw(device, kShadowPass);
        custom.Draw(device, kShadowPass);
    }
    if (!custom.Empty()) {
        moving.drawnDigest.reset();
    }
}

}  // namespace Engine

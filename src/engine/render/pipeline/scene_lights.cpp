/*
 * Turns the scene's lights into values for shaders, in two stages. Gather runs first for a view:
 * it picks the key light, keeps the point lights whose range touches the frustum, and publishes
 * the key, ambient and probe values. LightsFor then draws on that kept list for each set of bounds
 * and ranks what reaches them.
 */
#include "engine/render/pipeline/scene_lights.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

Vector3 Radiance(Color color, float intensity) {
    const Color linear = color.ToLinear();
    return Vector3{linear.r, linear.g, linear.b} * intensity;
}

void PublishAmbient(PropertyBlock& values) {
    const auto publish = [&](Color sky, Color ground, float intensity) {
        values.SetVector("uAmbientSky", Radiance(sky, intensity), 0);
        values.SetVector("uAmbientGround", Radiance(ground, intensity), 0);
    };
    // The defaults go in first, so they stand when no ambient light is enabled. With several, each
    // overwrites the last, and the one latest in the roster wins.
    publish(AmbientLight::kDefaultSky, AmbientLight::kDefaultGround, 1);
    AmbientLight::ForEachEnabled([&](const AmbientLight& light) { publish(light.sky, light.ground, light.intensity); });
}

void PublishProbe(PropertyBlock& values) {
    const ReflectionProbe* best = nullptr;
    ReflectionProbe::ForEachEnabled([&](const ReflectionProbe& probe) {
        // On equal importance the later probe wins, and one without a cube map is never chosen.
        if (probe.cubeMap && (!best || probe.importance >= best->importance)) {
            best = &probe;
        }
    });
    values.SetTexture("uProbeMap", best ? best->cubeMap : nullptr);
    if (best) {
        const Vector3 position = best->GetTransform().Position();
        values.SetVector("uProbeCenter", position + best->center, 0);
        values.SetVector("uProbePlace", position, best->boxProjection ? 1 : 0);
        values.SetVector("uProbeExtents", best->size / 2, std::max(best->blendDistance, kShortestDirection));
        // The logarithm gives the index of the smallest mip level: a face 256 wide gives 8.
        values.SetVector("uProbeLevels",
                         {best->intensity, std::log2(static_cast<float>(best->cubeMap->Width())), 0, 0});
    }
}

}  // namespace

void SceneLights::Gather(const Frustum& view, PropertyBlock& values) {
    key = nullptr;
    points.clear();
    Light::ForEachEnabled([&](const Light& light) {
        const Vector3 position = light.GetTransform().Position();
        if (light.kind == Light::Kind::Directional) {
            // The comparison is strict, so of two equally bright directional lights the first one
            // stays.
            key = !key || light.intensity > key->intensity ? &light : key;
        } else if (light.intensity > 0 && light.range > 0 &&
                   view.Intersects({position, Vector3::Uniform(light.range)})) {
            points.push_back({position, light.range, Radiance(light.color, light.intensity), 0});
        }
    });
    values.SetVector("uKeyDirection", key ? -key->GetTransform().Forward() : kUp, 0);
    values.SetVector("uKeyColor", key ? Radiance(key->color, key->intensity) : Vector3{}, 0);
    PublishAmbient(values);
    PublishProbe(values);
}

// The result is a member that the next call overwrites, so copy it if it must last longer.
const PointLights& SceneLights::LightsFor(const Bounds& bounds) {
    reaching.clear();
    for (Candidate light : points) {
        const float gapSquared = bounds.DistanceSquared(light.position);
        if (gapSquared < light.range * light.range) {
            // The gap is zero inside the bounds. A light with largest colour axis 2, range 10 and
            // squared gap 9 scores 2 * 10 / (1 + 9) = 2. `light` is a copy, so `points` keeps its
            // zero.
            light.importance = LargestAxis(light.color) * light.range / (1 + gapSquared);
            // Keeps the list in falling importance, with equals in the order they were gathered.
            reaching.insert(
                std::ranges::upper_bound(reaching, light.importance, std::greater(), &Candidate::importance), light);
        }
    }
    // A negative setting must become 0 before the cast, or it would turn into a huge count.
    const auto allowed = static_cast<std::size_t>(std::max(Graphics::Quality().pointLightsPerDraw, 0));
    chosen = {};
    for (std::size_t i = 0; i < std::min({reaching.size(), allowed, PointLights::kMost}); ++i) {
        const Candidate& light = reaching[i];
        chosen.places[i] = {light.position.x, light.position.y, light.position.z, 1 / (light.range * light.range)};
        chosen.colors[i] = {light.color.x, light.color.y, light.color.z, 0};
        ++chosen.count;
    }
    return chosen;
}

}  // namespace Engine

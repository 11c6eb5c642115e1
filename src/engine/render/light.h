#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace Engine {

class Texture;

/// The brightest directional light is the key light, which shines along its object's z; the others are passed over.
/// Each draw gets the point lights that matter most to it. They fall off with the square of the distance, and fade to
/// nothing at their range.
class Light final : public Component, public Roster<Light> {
public:
    enum class Kind { Point, Directional };

    Kind kind = Kind::Point;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;

    /// Only the key light has shadows.
    bool shadows = false;
    float shadowStrength = 1;

    /// Shadows fall within this distance of the camera, or else of the light's own object: the smaller, the sharper.
    float shadowRadius = 8;
    bool shadowsFollowCamera = true;
    ENGINE_FIELDS(Light, kind, color, intensity, range, shadows, shadowStrength, shadowRadius, shadowsFollowCamera)
};

/// The light that comes from all round: `sky` from above, `ground` from below. The last one enabled holds; a scene
/// without any has these defaults.
class AmbientLight final : public Component, public Roster<AmbientLight> {
public:
    static constexpr Color kDefaultSky{0.62f, 0.64f, 0.67f};
    static constexpr Color kDefaultGround{0.44f, 0.41f, 0.38f};

    Color sky = kDefaultSky;
    Color ground = kDefaultGround;
    float intensity = 1;
    ENGINE_FIELDS(AmbientLight, sky, ground, intensity)
};

/// What shiny things reflect, on top of the ambient light. Of those enabled, the most important holds.
class ReflectionProbe final : public Component, public Roster<ReflectionProbe> {
public:
    /// A cube texture, as seen from this object's position.
    std::shared_ptr<Texture> cubeMap;

    /// The box lies along the world's axes, with its centre this far from the object.
    Vector3 center;
    Vector3 size{10, 10, 10};

    /// Treats the cube map as painted on the box, so that reflections keep their place as things move about in it.
    bool boxProjection = false;

    /// The reflection fades over this distance outside the box.
    float blendDistance = 1;
    float intensity = 1;
    int importance = 1;
    ENGINE_FIELDS(ReflectionProbe, cubeMap, center, size, boxProjection, blendDistance, intensity, importance)
};

}  // namespace Engine

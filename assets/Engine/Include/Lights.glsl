// The scene's lights, as the fragment stage sees them.
#include "Engine/Include/Common.glsl"

#fragment
const int kMostPointLights = 12;

// Keeps a point light finite at its very centre, as if it had a size.
const float kPointLightSoftness = 0.04;

// Towards the key light.
uniform vec3 uKeyDirection;
uniform vec3 uKeyColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

// Each light's position with its inverse squared range, and its colour.
uniform int uPointLightCount;
uniform vec4 uPointLightPlaces[kMostPointLights];
uniform vec4 uPointLightColors[kMostPointLights];

#define FOR_EACH_POINT_LIGHT(i) for (int i = 0; i < uPointLightCount; ++i)

uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;

// The size of a shadow texel in the map and in metres.
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
uniform float uReceivesShadows;

uniform samplerCube uProbeMap;
uniform vec3 uProbeCenter;

// Its position with 1 for box projection, and its half size with its blend distance.
uniform vec4 uProbePlace;
uniform vec4 uProbeExtents;

// Its intensity and the number of its smallest mipmap.
uniform vec2 uProbeLevels;

vec3 Ambient(vec3 direction) { return mix(uAmbientGround, uAmbientSky, direction.y * 0.5 + 0.5); }

// 1 in the key light and 0 in full shadow, whatever the light's shadow strength.
float KeyVisibility(vec3 position, vec3 normal) {
#ifdef uShadowStrength_SET
    // Moving the point off its surface stops the surface from shading itself, and leaves no gap under a caster.
    vec3 lifted = position + (normal * 2.2 + uKeyDirection) * uShadowTexel.y;
    vec3 at = (uWorldToShadow * vec4(lifted, 1.0)).xyz;
    vec2 spread = vec2(1.1, 0.45) * uShadowTexel.x;
    float lit = texture(uShadowMap, at + vec3(spread, 0.0)) + texture(uShadowMap, at - vec3(spread, 0.0)) +
                texture(uShadowMap, at + vec3(-spread.y, spread.x, 0.0)) +
                texture(uShadowMap, at + vec3(spread.y, -spread.x, 0.0));
    vec3 outward = abs(at - 0.5);
    float within = Saturate((0.5 - max(outward.x, max(outward.y, outward.z))) * 25.0);
    return mix(1.0, lit * 0.25, within * uReceivesShadows);
#else
    return 1.0;
#endif
}

// The light that arrives from one point light, and the direction towards it.
vec3 PointLight(int index, vec3 position, out vec3 direction) {
    vec4 place = uPointLightPlaces[index];
    vec3 offset = place.xyz - position;
    float squared = dot(offset, offset) + 1e-6;
    direction = offset * inversesqrt(squared);
    float reach = squared * place.w;
    float window = Saturate(1.0 - reach * reach);
    return uPointLightColors[index].rgb * (window * window / (squared + kPointLightSoftness));
}

// What a mirror of this roughness shows in `direction`.
vec3 Surroundings(vec3 position, vec3 direction, float roughness) {
    vec3 seen = Ambient(direction);
#ifdef uProbeMap_SET
    vec3 local = position - uProbeCenter;
    vec3 safe = direction + 1e-5;
    vec3 walls = (sign(safe) * uProbeExtents.xyz - local) / safe;
    vec3 hit = position + direction * max(min(walls.x, min(walls.y, walls.z)), 0.0);
    vec3 lookup = mix(direction, hit - uProbePlace.xyz, uProbePlace.w);
    float outside = length(max(abs(local) - uProbeExtents.xyz, 0.0));
    float weight = Saturate(1.0 - outside / uProbeExtents.w) * uProbeLevels.x;
    seen += ToLinear(textureLod(uProbeMap, lookup, roughness * uProbeLevels.y).rgb) * weight;
#endif
    return seen;
}

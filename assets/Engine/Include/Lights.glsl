// The scene's lights, as the fragment stage sees them.
#include "Engine/Include/Common.glsl"

#fragment
const int kMostPointLights = 12;

// Keeps a point light finite at its very centre, as if it had a size.
const float kPointLightSoftness = 0.02;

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

// The mean of two filtered taps, this many texels to either side.
float ShadowPair(vec3 at, vec2 texels) {
    vec3 offset = vec3(texels * uShadowTexel.x, 0.0);
    return 0.5 * (texture(uShadowMap, at + offset) + texture(uShadowMap, at - offset));
}

// 1 in the key light and 0 in full shadow, whatever the light's shadow strength.
float KeyVisibility(vec3 position, vec3 normal) {
#ifdef uShadowStrength_SET
    // Moving the point off its surface stops the surface from shading itself, and leaves no gap under a caster.
    vec3 lifted = position + (normal * 2.2 + uKeyDirection) * uShadowTexel.y;
    vec3 at = (uWorldToShadow * vec4(lifted, 1.0)).xyz;
#ifdef uSoftware_SET
    float lit = ShadowPair(at, vec2(0.6, 0.6));
#else
    float lit = 0.5 * (ShadowPair(at, vec2(1.3, 0.5)) + ShadowPair(at, vec2(-0.5, 1.3)));
#endif
    vec3 outward = abs(at - 0.5);
    float within = Saturate((0.5 - max(outward.x, max(outward.y, outward.z))) * 25.0);
    return mix(1.0, lit, within * uReceivesShadows);
#else
    return 1.0;
#endif
}

// The light that arrives from one point light, and the direction towards it.
vec3 PointLight(int index, vec3 position, out vec3 direction) {
    vec4 place = uPointLightPlaces[index];
    vec3 offset = place.xyz - position;
    float squared = dot(offset, offset);
    float nearness = inversesqrt(squared + kPointLightSoftness);
    direction = offset * nearness;
    float reach = squared * place.w;
    float falloff = max(1.0 - reach * reach, 0.0) * nearness;
    return uPointLightColors[index].rgb * (falloff * falloff);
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

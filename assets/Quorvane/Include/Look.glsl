// The scene look's lighting. `ShadeWithLook` takes the place of `Shade`, and is `Shade` wherever the look is off.
#include "Engine/Include/Surface.glsl"

#fragment
uniform vec4 _ReroroLightDirection;
uniform float _ReroroAmbient;
uniform float _ReroroKeyStrength;
uniform float _ReroroShadowStrength;
uniform float _ReroroReceiveShadows;
uniform float _RodedAnimeTextureDetail;
uniform float _RodedAnimeExposure;
uniform float _RodedAnimeColorLift;

// The scene's own lights give the colours. These bring the look's usual strengths to about theirs.
const float kFillGain = 1.35;
const float kKeyGain = 1.3;

// Lamplight reaches this far round the back of a shape, and levels off towards this brightness, as a wash of paint does.
const float kLampWrap = 0.25;
const float kBrightestLamplight = 3.5;

float KeyShadow(vec3 normal) {
    return mix(1.0, KeyVisibility(vPosition, normal), _ReroroShadowStrength * _ReroroReceiveShadows);
}

vec3 Lamplight(vec3 normal) {
    vec3 sum = vec3(0.0);

    // With the test at the top, the software renderer runs the body once more. Without lights, the first one is black.
    int i = 0;
    do {
        vec3 toLight;
        vec3 light = PointLight(i, vPosition, toLight);
        sum += light * Saturate(dot(normal, toLight) * (1.0 - kLampWrap) + kLampWrap);
    } while (++i < uPointLightCount);
    return sum / (1.0 + max(sum.r, max(sum.g, sum.b)) / kBrightestLamplight);
}

// A broad sheen and the colour of the room, which is all that tells painted metal from painted stone.
vec3 Sheen(Surface surface, vec3 light) {
    vec3 toCamera = ToCamera();
    vec3 mirrored = reflect(-toCamera, surface.normal);
    float glint = Highlight(surface, _ReroroLightDirection.xyz, toCamera);
    float overhead = smoothstep(0.1, 0.7, mirrored.y);
    return surface.albedo * surface.metallic * light * (0.3 * min(glint, 3.0) + 0.9 * overhead - 0.3);
}

vec3 Illustrated(Surface surface) {
    float facing = dot(surface.normal, _ReroroLightDirection.xyz);
    float key = smoothstep(-0.15, 0.85, facing) * KeyShadow(surface.normal);
    vec3 light = Ambient(surface.normal) * (_ReroroAmbient * kFillGain) +
                 uKeyColor * (key * _ReroroKeyStrength * kKeyGain) + Lamplight(surface.normal);
    vec3 color = surface.albedo * light + surface.emission;
#ifdef _Metallic_SET
    color += Sheen(surface, light);
#endif
    return color;
}

// Flat, lifted colours under two bands of key light and three of lamplight.
vec3 Anime(Surface surface) {
    vec3 flatColor = _BaseColor.rgb * vColor.rgb;
    vec3 albedo = pow(mix(flatColor, surface.albedo, _RodedAnimeTextureDetail) + 1e-5, vec3(_RodedAnimeColorLift));
    float lit = smoothstep(0.1, 0.16, dot(surface.normal, _ReroroLightDirection.xyz)) *
                mix(1.0, smoothstep(0.4, 0.6, KeyVisibility(vPosition, surface.normal)), _ReroroReceiveShadows);
    vec3 lamps = Lamplight(surface.normal);
    float level = Luminance(lamps) + 1e-4;
    float banded = dot(smoothstep(vec3(0.14, 0.36, 0.8), vec3(0.155, 0.39, 0.85), vec3(level)), vec3(0.14, 0.22, 0.4));
    vec3 light = Ambient(vec3(0.0, 0.5, 0.0)) * _ReroroAmbient * vec3(0.85, 0.89, 1.05) +
                 uKeyColor * _ReroroKeyStrength * mix(1.0 - _ReroroShadowStrength * 1.6, 1.0, lit) + lamps * (banded / level);
    return albedo * light * _RodedAnimeExposure + surface.emission;
}

vec3 ShadeWithLook(Surface surface) {
#if defined(_RodedAnimeEnabled_SET)
    return Anime(surface);
#elif defined(_RodedReroroEnabled_SET)
    return Illustrated(surface);
#else
    return Shade(surface);
#endif
}

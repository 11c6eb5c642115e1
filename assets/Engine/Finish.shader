// The one full-screen pass from the linear scene to the screen: lens, edge smoothing, bloom, tone and grain.
#include "Engine/Include/Screen.glsl"
#include "Engine/Include/Noise.glsl"

#property texture _BloomMap
#property float _BloomIntensity 0

// The exposure as a factor, the contrast and the saturation.
#property vector _Adjustments 1 1 1

// How far each tone lies from middle grey. The first also holds the balance.
#property vector _ShadowTone
#property vector _HighlightTone

// Intensity, response and a number that changes with the frame.
#property vector _Grain

// Intensity and smoothness.
#property vector _Vignette
#property float _Aberration 0

// Centre, intensity and zoom.
#property vector _Lens 0.5 0.5 0 1

#fragment
// Colours are left as they are up to here, and then bend over towards white.
const float kShoulder = 0.8;

// Only what lies above the threshold glows, and that is thinly spread.
const float kBloomGain = 2.5;

vec4 Fetch(ivec2 pixel) { return texelFetch(uSource, clamp(pixel, ivec2(0), ivec2(uScreenSize.xy) - 1), 0); }

float Brightness(vec4 color) { return sqrt(min(Luminance(color.rgb), 1.0)); }

// Blurs along an edge but never across it. The four diagonal neighbours give its direction.
vec3 Smoothed(vec3 center, vec2 uv) {
    ivec2 pixel = ivec2(uv * uScreenSize.xy);
    float middle = Brightness(vec4(center, 1.0));
    vec4 around = vec4(Brightness(Fetch(pixel + ivec2(-1, 0))), Brightness(Fetch(pixel + ivec2(1, 0))),
                       Brightness(Fetch(pixel + ivec2(0, -1))), Brightness(Fetch(pixel + ivec2(0, 1))));
    vec2 along = vec2(around.z - around.w, around.y - around.x);
    vec4 steps = abs(around - middle);
    float contrast = max(max(steps.x, steps.y), max(steps.z, steps.w));
    vec2 offset = along / (max(abs(along.x), abs(along.y)) + 0.02) * uSourceTexel;
    vec3 blurred = 0.5 * (min(texture(uSource, uv + offset).rgb, 2.0) + min(texture(uSource, uv - offset).rgb, 2.0));
    return mix(center, blurred, 0.6 * Saturate(contrast * 12.0 - 0.4));
}

vec2 Distorted(vec2 uv) {
    vec2 offset = (uv - _Lens.xy) / _Lens.w;
    return _Lens.xy + offset * (1.0 + _Lens.z * (2.5 * dot(offset, offset) - 0.75));
}

vec3 Fringed(vec3 color, vec2 uv) {
    vec2 offset = (uv - 0.5) * dot(uv - 0.5, uv - 0.5) * _Aberration * 0.2;
    return vec3(texture(uSource, uv + offset).r, color.g, texture(uSource, uv - offset).b);
}

float Vignetting() {
    vec2 offset = (vUv - 0.5) * _Vignette.x * 3.0;
    float light = Saturate(1.0 - dot(offset, offset));
    return mix(light, light * light * light, _Vignette.y);
}

// The brightest channel is eased towards 1 and takes the others with it, which keeps the hue. What is far too bright
// also pales, as it does to the eye.
vec3 ToneMapped(vec3 color) {
    float peak = max(max(color.r, color.g), max(color.b, 1e-4));
    float excess = max(peak - kShoulder, 0.0);
    float eased = peak - excess + excess * (1.0 - kShoulder) / (excess + 1.0 - kShoulder);
    float lost = (peak - eased) * 0.12;
    return mix(color * (eased / peak), vec3(eased), lost / (1.0 + lost));
}

vec3 Graded(vec3 color) {
    float grey = Luminance(color);
    color = mix(vec3(grey), color, _Adjustments.z);
    color = (color - 0.45) * _Adjustments.y + 0.45;
    vec3 tone = mix(_ShadowTone.rgb, _HighlightTone.rgb, Saturate(grey + _ShadowTone.w));
    return color + tone * 3.0 * color * (1.0 - color);
}

// There is always half a step of noise, which breaks up the bands of a slow gradient.
vec3 Grainy(vec3 color) {
    float noise = Hash(vec3(gl_FragCoord.xy, _Grain.z * 7.0)) - 0.5;
    float grey = Saturate(Luminance(color));
    return color + noise * (0.9 / 255.0 + _Grain.x * 0.25 * grey * (1.0 - _Grain.y * sqrt(grey)));
}

void main() {
    vec2 uv = vUv;
#ifdef _LENS
    uv = Distorted(uv);
#endif
#if defined(_LENS) || defined(_RESCALED)
    vec4 scene = texture(uSource, uv);
#else
    vec4 scene = Fetch(ivec2(uv * uScreenSize.xy));
#endif
    vec3 color = scene.rgb;
    float alpha = 1.0;
#ifdef _KEEP_ALPHA
    alpha = Saturate(scene.a);
    color /= max(alpha, 1e-3);
#endif
#ifdef _LENS
    color = Fringed(color, uv);
#elif defined(_SMOOTH_EDGES)
    color = Smoothed(color, uv);
#endif
#ifdef _BloomMap_SET
    color += texture(_BloomMap, uv).rgb * (_BloomIntensity * kBloomGain);
#endif
    color = ToneMapped(max(color, 0.0) * (_Adjustments.x * Vignetting()));
    fragColor = vec4(Grainy(Graded(ToSrgb(color))), alpha);
}

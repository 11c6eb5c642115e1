// Draws pen lines over the scene, which is `uSource`, and grades the result.
#include "Engine/Include/Screen.glsl"

#property texture _OstrelInfo
#property texture _OstrelSurface
#property texture _OstrelSceneDepth
#property vector _OstrelInfoSize
#property vector _OstrelNearFar
#property float _ScreenLUTStrength 0
#property float _OutlineStrength 1
#property color _OutlineColor 0 0 0 1
#property float _OutlineThickness 1
#property vector _OutlineFade 6 96
#property vector _InfoRange
#property float _InfoMinScale 0.6
#property vector _DepthRange
#property vector _NormalRange
#property float _SmoothMargin 0.2

#fragment
uniform sampler3D _ColorLUT;

// Depth differences are shares of the distance. This brings them to the scale of `_DepthRange`.
const float kDepthScale = 0.12;

vec4 Tap(sampler2D map, ivec2 offset) {
    return texelFetch(map, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(_OstrelInfoSize.xy) - 1), 0);
}

// The inverse of the distance, which runs straight across any flat face.
float Nearness(ivec2 offset) {
    return mix(1.0 / _OstrelNearFar.x, 1.0 / _OstrelNearFar.y, Tap(_OstrelSceneDepth, offset).r);
}

float Line(float difference, vec4 range) {
    float fitted = Saturate((difference - range.x) / (range.y - range.x));
    return smoothstep(range.z, range.z + _SmoothMargin, fitted);
}

float LineAcross(ivec2 offset, vec4 info, float nearness) {
    vec4 next = Tap(_OstrelInfo, offset);
    float depthStep = abs(Nearness(offset) + Nearness(-offset) - 2.0 * nearness) / nearness;
    float outline = Line(depthStep * kDepthScale, _DepthRange) * step(0.5, max(info.w, next.w));
    float crease = Line(0.5 * distance(info.xyz, next.xyz), _NormalRange);
    return max(outline, max(crease, Line(abs(info.w - next.w), _InfoRange) * _InfoMinScale));
}

// The table covers 0..1. Whatever is brighter is graded by its hue and keeps its brightness.
vec3 Graded(vec3 color) {
    float excess = max(max(color.r, color.g), max(color.b, 1.0));
    float size = float(textureSize(_ColorLUT, 0).x);
    vec3 at = (ToSrgb(max(color / excess, 0.0)) * (size - 1.0) + 0.5) / size;
    return mix(color, ToLinear(texture(_ColorLUT, at).rgb) * excess, _ScreenLUTStrength);
}

void main() {
    int reach = max(int(_OutlineThickness * _OstrelInfoSize.y / 720.0 + 0.5), 1);
    vec4 info = Tap(_OstrelInfo, ivec2(0));
    float nearness = Nearness(ivec2(0));
    float line = max(LineAcross(ivec2(reach, 0), info, nearness), LineAcross(ivec2(0, reach), info, nearness));
    line *= _OutlineStrength * _OutlineColor.a * (1.0 - smoothstep(_OutlineFade.x, _OutlineFade.y, 1.0 / nearness));
    vec2 margin = min(gl_FragCoord.xy, _OstrelInfoSize.xy - gl_FragCoord.xy);
    line *= step(float(reach), min(margin.x, margin.y));
    vec4 scene = Tap(uSource, ivec2(0));
    vec3 pen = _OutlineColor.rgb * (0.25 + Tap(_OstrelSurface, ivec2(0)).rgb);
    vec3 color = mix(scene.rgb, min(pen, scene.rgb), Saturate(line));
#ifdef _ScreenLUTStrength_SET
    color = Graded(color);
#endif
    fragColor = vec4(color, scene.a);
}

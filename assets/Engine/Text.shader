// World text, from an atlas of distance fields. No light changes it.
#queue 3000
#blend alpha
#cull off
#include "Engine/Include/Mesh.glsl"

#property texture _MainTex
#property color _Color 1 1 1 1

#fragment
// The field runs from black to white over this many texels.
const float kFieldTexels = 12.0;

// Small text is made up to this many texels bolder, as its strokes would otherwise fade away.
const float kMostThickening = 0.15;

void main() {
    vec2 across = dFdx(vUv);
    vec2 up = dFdy(vUv);
    vec2 atlasSize = vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = max(0.5 * (length(across * atlasSize) + length(up * atlasSize)), 1e-4);

    // Four samples on a turned grid, each smoothed over its share of the pixel. Far away they draw together, so as
    // not to reach the next glyph of the atlas.
    float reach = min(1.0, 10.0 / texelsPerPixel);
    vec2 first = (0.125 * across + 0.375 * up) * reach;
    vec2 second = (0.375 * across - 0.125 * up) * reach;
    vec4 field = vec4(texture(_MainTex, vUv + first).a, texture(_MainTex, vUv - first).a,
                      texture(_MainTex, vUv + second).a, texture(_MainTex, vUv - second).a);
    vec4 depth = (field - 0.5) * kFieldTexels + min(0.04 * texelsPerPixel, kMostThickening);
    float coverage = dot(clamp(depth / min(0.5 * texelsPerPixel, 8.0) + 0.5, 0.0, 1.0), vec4(0.25));

    // Blending in linear light swells pale letters and starves dark ones. This evens the two out.
    vec4 color = vColor * _Color;
    float paleness = sqrt(Saturate(Luminance(color.rgb)));
    float even = coverage * mix(2.0 - coverage, 0.3 + 0.7 * coverage, paleness);
    Output(color.rgb, color.a * even);
}

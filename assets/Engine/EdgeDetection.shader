// Lines where the depth buffer, which is `uSource`, steps or bends.
#include "Engine/Include/Screen.glsl"
#blend alpha

#property color _Color 0 0 0 1
#property float _Thickness 1
#property float _DepthThreshold 0.02
#property float _CreaseThreshold 0.7

// How tall the view is, one metre ahead.
#property float _ViewHeight 1

#fragment
// The inverse of the distance runs straight across any flat face, however it is tilted.
float Nearness(vec2 offset) { return 1.0 / EyeDepth(texture(uSource, vUv + offset).r); }

float EdgeAlong(vec2 offset, float here, float pixelAngle) {
    float before = (here - Nearness(-offset)) / here;
    float after = (Nearness(offset) - here) / here;
    float bend = abs(after - before);
    float outline = smoothstep(0.5, 1.0, bend / _DepthThreshold);
    float turn = bend / (pixelAngle + min(abs(before), abs(after)));
    return max(outline, smoothstep(0.7, 1.4, turn / _CreaseThreshold));
}

void main() {
    float pixels = max(floor(_Thickness * uScreenSize.y / 720.0 + 0.5), 1.0);
    float pixelAngle = pixels * _ViewHeight * uScreenSize.w;
    float here = Nearness(vec2(0.0));
    float edge = max(EdgeAlong(vec2(pixels * uSourceTexel.x, 0.0), here, pixelAngle),
                     EdgeAlong(vec2(0.0, pixels * uSourceTexel.y), here, pixelAngle));

    // Pixels along the border have neighbours on one side only.
    vec2 margin = min(gl_FragCoord.xy, uScreenSize.xy - gl_FragCoord.xy);
    edge *= step(pixels, min(margin.x, margin.y));
    fragColor = vec4(_Color.rgb, _Color.a * edge);
}

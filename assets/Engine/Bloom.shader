// Picks out what glows, shrinks it step by step, and blends each step back into the one before.
#include "Engine/Include/Screen.glsl"
#property float _Threshold 1
#property float _Downscale 4
#property float _Scatter 0.65

#fragment
// Each tap is bilinear, so this takes in sixteen pixels.
vec3 Corners(float reach) {
    vec2 offset = uSourceTexel * reach;
    return 0.25 * (texture(uSource, vUv + offset).rgb + texture(uSource, vUv - offset).rgb +
                   texture(uSource, vUv + vec2(offset.x, -offset.y)).rgb +
                   texture(uSource, vUv + vec2(-offset.x, offset.y)).rgb);
}

#pass Select
#fragment
// A limit keeps one blazing pixel from flickering as a whole blob.
const float kBrightest = 24.0;

void main() {
    vec3 color = clamp(Corners(_Downscale * 0.25), 0.0, kBrightest);
    float brightness = max(color.r, max(color.g, color.b));
    float knee = _Threshold * 0.4 + 1e-4;
    float soft = clamp(brightness - _Threshold + knee, 0.0, 2.0 * knee);
    fragColor = vec4(color * max(brightness - _Threshold, soft * soft / (4.0 * knee)) / max(brightness, 1e-4), 1.0);
}

#pass Shrink
#fragment
void main() { fragColor = vec4(0.8 * Corners(1.0) + 0.2 * texture(uSource, vUv).rgb, 1.0); }

#pass Grow
#blend alpha
#fragment
void main() { fragColor = vec4(Corners(0.6), _Scatter); }

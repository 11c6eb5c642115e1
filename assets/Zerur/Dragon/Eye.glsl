// The shape and the colours of the dragon's eye. `at` runs from -1 to 1 across the opening and up it.
#include "Engine/Include/Mesh.glsl"
#include "Engine/Include/Noise.glsl"

#property float _Open 1
#property float _Rage 0

#fragment
// How far a point lies inside the lids; negative outside. The lids of authoring/dragon/face.py follow these curves.
float InsideLids(vec2 at) {
    float span = (1.0 - at.x * at.x) * _Open;
    return min(span * (0.62 - 0.42 * at.x) - at.y, span * (1.0 - 0.1 * at.x) + at.y);
}

// The upper lid hangs over the eye, and shades it more than the lower one.
float LidShadow(vec2 at) {
    float inside = InsideLids(at);
    return mix(0.06, 1.0, smoothstep(0.0, mix(0.16, 0.5, smoothstep(-0.3, 0.3, at.y)), inside));
}

// `point` is in radii of the iris.
vec3 Iris(vec2 point) {
    float radius = length(point);
    vec2 ray = point / max(radius, 1e-4);
    float fibres = Noise(vec3(ray * 17.0, radius * 2.2 - uTime * 0.3)) * 0.6 +
                   Noise(vec3(ray * 44.0, radius * 4.0 - uTime * 0.5)) * 0.4;
    float heat = 1.08 - length(point * vec2(1.12, 0.8)) + (fibres - 0.5) * 0.55 + _Rage * 0.2;
    vec3 color = mix(vec3(0.3, 0.012, 0.0), vec3(0.9, 0.12, 0.0), smoothstep(0.1, 0.3, heat));
    color = mix(color, vec3(1.15, 0.42, 0.0), smoothstep(0.42, 0.55, heat));
    color = mix(color, vec3(1.35, 0.9, 0.05), smoothstep(0.74, 0.88, heat));
    color *= mix(1.0, 0.07, smoothstep(0.86, 0.99, radius));
    return color * mix(vec3(1.0), vec3(1.3, 0.6, 0.5), _Rage);
}

// The lit window of the workshop, mirrored small behind its bars.
vec3 Glint(vec2 at) {
    vec2 pane = (at - vec2(0.2, 0.02)) * vec2(13.0, 10.0);
    pane.x += pane.y * 0.2;
    float bars = smoothstep(0.1, 0.25, abs(fract(pane.x * 1.5 + 0.5) * 2.0 - 1.0));
    return vec3(1.3, 1.25, 1.05) * bars * smoothstep(1.0, 0.85, length(pane * pane));
}

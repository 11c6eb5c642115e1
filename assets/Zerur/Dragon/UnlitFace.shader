// The hide round the eye. It is lit by the eye's own glow, so it comes out of the dark as the lids part.
#include "Zerur/Dragon/Rig.glsl"
#property color _BaseColor 1 1 1 1
#property float _Open 1
#property float _Rage 0

#fragment
const vec3 kGlow = vec3(2.9, 2.2, 1.0);
const vec3 kGlowSource = vec3(0.0, -0.05, -0.75);
const vec3 kCaveLight = vec3(0.05, 0.11, 0.13);

void main() {
    vec3 normal = normalize(mat3(_EyeWorldToLocal) * FacingNormal());
    vec3 toGlow = kGlowSource - FromEye();
    float facing = smoothstep(-0.1, 0.9, dot(normal, normalize(toGlow)));
    float glow = facing / (1.0 + 2.6 * dot(toGlow, toGlow)) * (1.0 + 0.6 * _Rage + 0.06 * sin(uTime * 2.1));
    vec3 albedo = _BaseColor.rgb * vColor.rgb;
    vec3 cave = kCaveLight * smoothstep(0.25, 0.9, normal.y) * (albedo.r + 0.03);
    Output((albedo * (kGlow * glow + 0.04) + cave) * mix(0.08, 1.0, sqrt(_Open)), 1.0);
}

// The merchant's shroud: cold light in two flat tones, brightest at its edges, with mist rising through it.
#queue 3000
#blend alpha
#include "Quorvane/Include/Ghost.glsl"
#include "Engine/Include/Noise.glsl"
#property float _GhostAmount 0.65
#property float _Opacity 0.6
#property float _Visibility 1

#fragment
const vec3 kShade = vec3(0.03, 0.27, 0.4);
const vec3 kLight = vec3(0.3, 0.95, 0.9);
const vec3 kEdge = vec3(0.8, 1.9, 1.7);

void main() {
    float mist = Noise(vObjectPosition * vec3(7.0, 2.2, 7.0) - vec3(0.0, GhostTime() * 0.7, 0.0));
    float facing = dot(FacingNormal(), normalize(ToCamera() + vec3(0.0, 0.7, 0.5)));
    float lit = smoothstep(0.62, 0.7, facing + (mist - 0.5) * 0.3 * _Haunt);
    float edge = smoothstep(0.55, 0.8, Rim()) * _GhostAmount;
    vec3 color = mix(mix(kShade, kLight, 0.25 + 0.75 * lit) * vColor.rgb, kEdge, edge);

    float substance = smoothstep(0.0, 1.0, GhostHeight(vPosition) + (mist - 0.35) * 0.6 * _Haunt);
    Output(color, Saturate(_Opacity + 0.2 * lit + edge) * substance * _Visibility);
}

// Hot air: what lies behind it wavers upward, most of all in its middle.
#include "Engine/Include/Mesh.glsl"
#include "Engine/Include/Noise.glsl"
#include "Engine/Include/Scene.glsl"
#property float _Strength 0.006
#queue 2990
#blend alpha
#cull off

#fragment
void main() {
    float core = smoothstep(0.5, 0.15, length(vUv - 0.5));
    vec2 flow = vUv * vec2(9.0, 6.0) - vec2(0.0, uTime * 2.2);
    vec2 waver = vec2(Noise(flow), Noise(flow + 17.0)) - 0.5;
    Output(SceneColor(ScreenUv() + waver * _Strength * core), core);
}

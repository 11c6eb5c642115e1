// The heart of a runeblade: a well of light that winds down into the dark.
#include "Engine/Include/Mesh.glsl"
#include "Quorvane/Include/Visibility.glsl"
#property color _BaseColor 1 1 1 1
#property float _AbyssTime 0
#property float _Gain 1

#fragment
const vec3 kDepths = vec3(0.0, 0.07, 0.05);

void main() {
    ApplyVisibility();
    float radius = length(vObjectPosition.xy);
    float arms = sin(2.0 * atan(vObjectPosition.y, vObjectPosition.x + 1e-5) + radius * 55.0 - _AbyssTime * 2.5);
    float light = 0.7 * smoothstep(-0.3, 0.9, arms) + 1.2 * smoothstep(0.05, 0.0, radius) + 0.5 * Rim();
    Output((kDepths + _BaseColor.rgb * light) * _Gain, 1.0);
}

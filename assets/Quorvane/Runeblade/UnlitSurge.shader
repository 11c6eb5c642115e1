// The rings of light that spread from a runeblade when it awakens.
#include "Engine/Include/Mesh.glsl"
#queue 3000
#blend additive
#cull off
#depth_write off
#property color _Tint 1 1 1 1
#property float _Gain 0
#property float _Visibility 1

#fragment
void main() { Output(_Tint.rgb * vColor.rgb * _Gain, 0.5 * _Visibility); }

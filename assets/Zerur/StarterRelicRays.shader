// Rays of light, in the colours of their vertices.
#queue 3000
#blend additive
#cull off
#include "Engine/Include/Mesh.glsl"

#fragment
void main() { Output(vColor.rgb * 0.5, vColor.a); }

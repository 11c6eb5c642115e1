// The plain depth of a shadow caster.
#include "Engine/Include/Vertex.glsl"

#pass ShadowCaster
#cull off
#color_write off

#vertex
void main() { gl_Position = uWorldToClip * vec4(aObjectToWorld * vec4(aPosition, 1.0), 1.0); }

#fragment
void main() {}

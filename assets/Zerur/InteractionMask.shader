// Marks every pixel of the selected thing, hidden or not, so that its outline stays outside it.
#include "Engine/Include/Vertex.glsl"
#queue 3400
#welded
#cull off
#depth_test off
#depth_write off
#color_write off
#stencil mark

#vertex
void main() { gl_Position = uWorldToClip * vec4(WorldVertex().position, 1.0); }

#fragment
void main() {}

// The rim round the selected thing: a larger copy of it, drawn wherever the mask has left no mark.
#include "Quorvane/Include/Hull.glsl"
#queue 3401
#cull off
#depth_write off
#stencil unmarked

#property color _Color 1.15 0.9 0.55
// The dark stroke that lines the rim's inner edge covers a third of it.
#property float _Width 0.0066

#vertex
// The rim stands this far in front of its thing, clear of the ink and of whatever the thing rests on.
const float kAdvance = 0.04;

void main() { gl_Position = HullPosition(WorldVertex(), _Width, -kAdvance); }

#fragment
layout(location = 0) out vec4 fragColor;

void main() { fragColor = vec4(_Color.rgb * (0.92 + 0.08 * sin(uTime * 4.0)), 1.0); }

// An ink hull: the inside of a shape that is a little larger than the one in front of it.
#include "Quorvane/Include/Hull.glsl"
#cull front
// It is tested against the depth of the shapes and leaves it to them, so glass or smoke behind an outline still shows.
#depth_write off

#vertex
uniform float _ReroroOutlineThickness;

// Keeps the hull of a thin thing, such as a rug or a sheet of paper, from showing through its face.
const float kSetback = 0.002;

// Beyond this many metres the line begins to thin, so that small things far off do not clog with ink.
const float kFullWidthDistance = 2.5;

void main() {
    Vertex vertex = WorldVertex();
    float thinning = inversesqrt(max(distance(vertex.position, uCameraPosition) / kFullWidthDistance, 1.0));
    gl_Position = HullPosition(vertex, _ReroroOutlineThickness * thinning, kSetback);
}

#fragment
layout(location = 0) out vec4 fragColor;
uniform vec4 _ReroroOutlineColor;

// The ink is as dimly lit as the night-time room, or it would be lighter than the shadows that it borders.
const float kInkLight = 0.3;

void main() { fragColor = vec4(_ReroroOutlineColor.rgb * kInkLight, 1.0); }

// Copies its source pixel for pixel.
#include "Engine/Include/Screen.glsl"

#fragment
void main() { fragColor = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0); }

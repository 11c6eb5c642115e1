// Copies its source pixel for pixel. Drawing the copy lets a renderer that runs on the processor go on with its
// other work, where a transfer would wait until all that was asked for is drawn.
#include "Engine/Include/Screen.glsl"

#fragment
void main() { fragColor = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0); }

// The standard lit shader.
#batchable
#include "Engine/Include/Surface.glsl"

#fragment
void main() {
    Surface surface = StandardSurface();
    Output(Shade(surface), surface.alpha);
}

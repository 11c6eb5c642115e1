// The outputs of an "OstrelInfo" pass, from which the illustrated outline draws its lines.
#include "Engine/Include/Mesh.glsl"

#fragment
layout(location = 1) out vec4 fragSurface;

// `identity` is any number in 0..1 that differs between materials. The lines take on a little of `tint`.
void OutputInfo(float identity, vec3 tint) {
    fragColor = vec4(FacingNormal(), 1.0 + identity);
    fragSurface = vec4(tint, 1.0);
}

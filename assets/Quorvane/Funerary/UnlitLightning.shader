// A bolt that is nothing but its own light. At rest it stays below white, and its light grows faster than its
// emission, so that when the emission is raised on an awakening the bolt visibly flares and glows out into the air
// around it, instead of staying as white as it already was.
#include "Engine/Include/Mesh.glsl"
#include "Quorvane/Include/Visibility.glsl"
#property color _BaseColor 1 1 1 1
#property color _EmissionColor 0 0 0 1

const float kBaseShare = 0.25;
const float kEmissionShare = 0.45;
const float kFlare = 1.0;

#fragment
void main() {
    ApplyVisibility();
    vec3 glow = _EmissionColor.rgb * kEmissionShare;
    Output(_BaseColor.rgb * kBaseShare + glow + glow * glow * kFlare, 1.0);
}

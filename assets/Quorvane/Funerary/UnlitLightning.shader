// A bolt that is nothing but its own light. At rest it stays well below white, so that when its emission is raised on
// an awakening the bolt visibly flares and pales, instead of staying as white as it already was.
#include "Engine/Include/Mesh.glsl"
#include "Quorvane/Include/Visibility.glsl"
#property color _BaseColor 1 1 1 1
#property color _EmissionColor 0 0 0 1

const float kBaseShare = 0.25;
const float kEmissionShare = 0.45;

#fragment
void main() {
    ApplyVisibility();
    Output(_BaseColor.rgb * kBaseShare + _EmissionColor.rgb * kEmissionShare, 1.0);
}

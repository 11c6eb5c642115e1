// A bolt that is nothing but its own light.
#include "Engine/Include/Mesh.glsl"
#include "Quorvane/Include/Visibility.glsl"
#property color _BaseColor 1 1 1 1
#property color _EmissionColor 0 0 0 1

#fragment
void main() {
    ApplyVisibility();
    Output(_BaseColor.rgb * 0.6 + _EmissionColor.rgb, 1.0);
}

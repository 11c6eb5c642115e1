// What burns in the merchant's lantern and behind his eyes. It shines in the colours of its vertices.
#include "Engine/Include/Mesh.glsl"
#include "Quorvane/Include/Visibility.glsl"
#property float _Clock 0

#fragment
void main() {
    ApplyVisibility();
    float flicker = Noise(vObjectPosition * 14.0 - vec3(0.0, _Clock * 3.0, 0.0));
    Output(vColor.rgb * (1.5 + 1.1 * flicker), 1.0);
}

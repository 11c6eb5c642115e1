// A form that grows from its grip to its tip as "_Reveal" goes from 0 to 1, behind a ragged, burning edge.
#include "Quorvane/Include/Weapon.glsl"
#property float _Reveal 1
#property float _Glow 0
#cull off

#fragment
const float kEdgeWidth = 0.14;
const vec3 kGold = vec3(1.0, 0.6, 0.1);

void main() {
    // Forms differ in length, so the height is squeezed into 0..1 rather than measured.
    float height = 1.0 - exp(-0.9 * max(vObjectPosition.y + 0.3, 0.0));
    float order = 0.62 * height + 0.38 * Clouds(vObjectPosition * 13.0);
    float behindEdge = _Reveal * (1.0 + kEdgeWidth) - order;
    if (behindEdge <= 0.0) {
        discard;
    }
    Surface surface = StandardSurface();
    surface.emission = _EmissionColor.rgb;
    float edge = smoothstep(kEdgeWidth, 0.0, behindEdge);
    Output(ShadeWeapon(surface) + kGold * _Glow * (0.05 + 0.12 * Rim() * Rim() + 1.6 * edge * edge), 1.0);
}

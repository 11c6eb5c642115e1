// The surface of a living form. Its glow breathes, and waves of light climb it from the guard.
#include "Quorvane/Include/Weapon.glsl"
#property float _LifeTime 0
#property float _Pulse 1
#property float _RodedHeat 0

#fragment
const vec3 kDawn = vec3(1.0, 0.72, 0.3);
const vec3 kScorch = vec3(1.0, 0.55, 0.3);

void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();
    float wave = smoothstep(0.75, 1.0, sin(length(vObjectPosition.xy) * 3.0 - _LifeTime * 1.6));
    float flare = max(_Pulse - 1.1, 0.0);

    // Only a blow's flare is kept from hot metal, whose emission is its heat.
    surface.emission *= mix(0.5 + 0.5 * _Pulse, 1.0, Saturate(_RodedHeat * 8.0));
    surface.albedo *= mix(vec3(1.0), kScorch, _RodedHeat);
    Output(ShadeWeapon(surface) + kDawn * surface.albedo * (0.12 * wave * _Pulse + 0.2 * flare), surface.alpha);
}

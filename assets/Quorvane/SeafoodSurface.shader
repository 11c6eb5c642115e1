// Black scale, as if seen in deep water: a violet sheen on what turns away, and a net of light that wavers over it.
#include "Quorvane/Include/Weapon.glsl"
#property float _SeaTime 0
#property float _SeaPulse 0
#property float _SeaFX 1
#property float _SwayFactor 1

#fragment
const vec3 kSheen = vec3(0.2, 0.1, 0.45);
const vec3 kDeepLight = vec3(0.1, 0.45, 0.9);

void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();
    vec2 place = vObjectPosition.xy;
    place.x += 0.04 * _SwayFactor * sin(place.y * 5.0 + _SeaTime * 1.3);
    float net = smoothstep(0.07, 0.0, abs(Noise(vec3(place * 6.0, _SeaTime * 0.35)) - 0.5));
    float grazing = 1.0 - Saturate(dot(surface.normal, ToCamera()));
    vec3 light = kSheen * grazing * grazing * 0.6 + kDeepLight * net * (0.025 * _SeaFX + _SeaPulse);
    Output(ShadeWeapon(surface) + light * surface.smoothness, surface.alpha);
}

// The ice of a citadel form. Frost glitters in it, and a cold light climbs it from the guard.
#include "Quorvane/Include/Weapon.glsl"
#property float _CitadelTime 0
#property float _CitadelPower 0
#property float _LightEnabled 1

#fragment
const vec3 kColdLight = vec3(0.25, 0.7, 1.0);

void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();
    vec2 place = vObjectPosition.xy;
    float climb = smoothstep(0.8, 1.0, sin(place.y * 2.4 - abs(place.x) * 3.0 - _CitadelTime * 1.3));
    float frost = smoothstep(0.9, 0.96, Noise(vec3(place * 34.0, _CitadelTime * 0.6)));
    float light = (0.12 * climb + 0.5 * frost + _CitadelPower * (0.3 + climb)) * _LightEnabled;
    Output(ShadeWeapon(surface) + kColdLight * light * surface.smoothness, surface.alpha);
}

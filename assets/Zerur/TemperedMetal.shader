// Plain metal as it leaves the anvil: dented by the hammer, and stained and scratched by use.
#include "Quorvane/Include/Weapon.glsl"
#property float _FinishWear 0.62
#property float _Relief 0.09

#fragment
void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();

    vec3 dents = vObjectPosition * 22.0;
    vec3 slope = vec3(Noise(dents), Noise(dents + 11.3), Noise(dents + 27.1)) - 0.5;
    surface.normal = normalize(surface.normal + slope * (2.0 * _Relief));

    float stain = smoothstep(0.45, 0.8, Noise(vObjectPosition * vec3(14.0, 5.0, 14.0)));
    float scratch = smoothstep(0.86, 0.95, Noise(vObjectPosition.xy * vec2(150.0, 5.0) + vObjectPosition.y * 20.0));
    surface.albedo *= 1.0 + _FinishWear * (0.3 * scratch - 0.35 * stain);
    surface.smoothness *= 1.0 - 0.5 * _FinishWear * stain;
    Output(ShadeWeapon(surface), surface.alpha);
}

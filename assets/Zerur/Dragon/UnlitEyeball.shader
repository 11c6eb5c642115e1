// The eyeball (part 0), the iris (1) and the pupil (2). Outside the lids the eyeball shows their skin.
#include "Zerur/Dragon/Eye.glsl"
#include "Zerur/Dragon/Rig.glsl"
#property float _Part 0

#fragment
const float kIrisRadius = 0.5;

vec3 LidSkin(vec2 at) {
    float fold = at.y / max(1.0 - at.x * at.x * 0.8, 0.1) * 5.0;
    vec2 cell = fract(vec2(at.x * 9.0 + floor(fold) * 0.5, fold)) - 0.5;
    return vec3(0.11, 0.012, 0.007) * smoothstep(0.62, 0.3, length(cell)) * (0.12 + 1.6 * _Open);
}

vec3 Sclera(vec2 at) {
    float vein = smoothstep(0.06, 0.0, abs(Clouds(at * vec2(3.0, 3.5)) - 0.5));
    return mix(vec3(0.5, 0.07, 0.004), vec3(0.07, 0.002, 0.0), Saturate(vein * 0.7 + abs(at.x) - 0.45));
}

void main() {
    vec2 at = FromEye().xy / _EyeHalfExtents.xy;
    if (InsideLids(at) <= 0.0) {
        if (_Part > 0.5) {
            discard;
        }
        Output(LidSkin(at), 1.0);
        return;
    }
    vec3 color = _Part < 0.5 ? Sclera(at) : (_Part < 1.5 ? Iris(vObjectPosition.xy / kIrisRadius) : vec3(0.003, 0.0, 0.0));
    Output((color + Glint(at)) * LidShadow(at), 1.0);
}

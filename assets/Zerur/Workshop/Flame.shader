// A sheet of drawn flames in three flat tones. Its vertex colour holds the place on the sheet (red across, green up)
// and a phase (blue). The flames sink as the emission is dimmed.
#queue 3000
#blend alpha
#cull off
#include "Engine/Include/Mesh.glsl"
#include "Engine/Include/Noise.glsl"
#property color _EmissionColor 1 1 1

#fragment
const vec3 kTip = vec3(0.95, 0.16, 0.0);
const vec3 kBody = vec3(1.25, 0.5, 0.0);
const vec3 kHeart = vec3(1.6, 1.2, 0.16);

float Inside(float heat, float level) { return smoothstep(level, level + 0.025, heat); }

void main() {
    float across = vColor.r * 2.0 - 1.0;
    float up = vColor.g;
    float phase = vColor.b * 40.0;
    float sway = (Noise(vec2(phase + across, up * 2.5 - uTime * 2.2)) - 0.5) * up * 0.55;
    float tongues = Noise(vec2((across + sway) * 4.2 + phase, up * 1.3 - uTime * 2.6));
    float fuel = (1.0 - across * across) * Saturate(_EmissionColor.r);
    float heat = fuel * (0.45 + 0.62 * tongues) - up - 0.08;
    vec3 color = mix(mix(kTip, kBody, Inside(heat, 0.09)), kHeart, Inside(heat, 0.26));
    Output(color, Inside(heat, 0.0));
}

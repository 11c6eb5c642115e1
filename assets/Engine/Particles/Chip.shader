// An angular bit of stone or wood, with a light facet and a dark one.
#include "Engine/Include/Particle.glsl"
#blend alpha

#fragment
void main() {
    vec2 spot = Spot();
    float edge = max(max(abs(spot.x + 0.25 * spot.y) * 1.1, abs(spot.y - 0.2 * spot.x) * 1.3), spot.x * 0.9 + spot.y);
    float facet = mix(0.55, 1.0, step(spot.x * 0.6 - 0.1, spot.y));
    vec4 color = ParticleColor();
    Output(color.rgb * facet, color.a * (1.0 - smoothstep(0.8, 0.9, edge)));
}

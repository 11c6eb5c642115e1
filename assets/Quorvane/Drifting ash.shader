// A thin wisp with a few darker flakes in it.
#include "Engine/Include/Particle.glsl"
#include "Engine/Include/Noise.glsl"
#blend alpha

#fragment
void main() {
    float wisp = 1.0 - smoothstep(0.2, 1.0, length(Spot()));
    float flakes = smoothstep(0.78, 0.86, Noise(vUv * 9.0));
    vec4 color = ParticleColor();
    Output(color.rgb * (1.0 - 0.6 * flakes), color.a * wisp * (1.5 + 7.0 * flakes));
}

// A ragged puff. Give the particles an angle and a spin, and no two look alike.
#include "Engine/Include/Particle.glsl"
#include "Engine/Include/Noise.glsl"
#blend alpha

#fragment
void main() {
    float billow = Noise(vUv * 3.5 + 7.0);
    float density = 1.0 - smoothstep(0.25, 1.0, length(Spot()) + 0.35 * billow);
    vec4 color = ParticleColor();
    Output(color.rgb * (0.8 + 0.4 * billow), color.a * density);
}

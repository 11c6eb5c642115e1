// A soft glow with a hotter heart.
#include "Engine/Include/Particle.glsl"
#blend additive

#fragment
void main() {
    vec4 color = ParticleColor();
    float glow = Saturate(1.0 - dot(Spot(), Spot()));
    float heart = glow * glow * glow * glow;
    Output(color.rgb * 0.7 + Hotter(color.rgb) * heart, color.a * glow * sqrt(glow));
}

// A soft glow with a heart so hot that it whitens.
#include "Engine/Include/Particle.glsl"
#blend additive

#fragment
void main() {
    vec4 color = ParticleColor();
    float glow = Saturate(1.0 - dot(Spot(), Spot()));
    float heart = glow * glow * glow * glow;
    Output(color.rgb + Luminance(color.rgb) * 0.25 * heart, color.a * glow * sqrt(glow));
}

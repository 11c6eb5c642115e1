// A swaying tongue of fire with a paler one inside it. It partly covers what is behind, so that many of them together
// keep their colour instead of burning out to white.
#include "Engine/Include/Particle.glsl"
#blend premultiplied
#property float _Cover 0.85

#fragment
void main() {
    float height = vUv.y;
    float sway = sin(vPosition.y * 19.0 + (vPosition.x + vPosition.z) * 7.0 - uTime * 9.0) * 0.22 * height;
    float halfWidth = 2.0 * sqrt(height) * (1.0 - height);
    float depth = halfWidth - abs(Spot().x + sway);
    float body = smoothstep(0.0, 0.16, depth);
    float heart = smoothstep(0.25, 0.6, depth);

    vec4 color = ParticleColor();
    float alpha = Saturate(color.a) * body;
    Output(mix(color.rgb, Hotter(color.rgb) * 1.15, heart) * alpha, alpha * _Cover);
}

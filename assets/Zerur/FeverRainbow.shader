// Steel in a fever: bands of colour race to the tip, with white sparks among them. It needs no light.
#include "Engine/Include/Mesh.glsl"
#include "Engine/Include/Noise.glsl"
#property float _FeverTime 0
#property float _Power 1

#fragment
void main() {
    vec3 normal = FacingNormal();

    // Chevrons point to the tip, and every facet has a hue of its own, so that the shape can still be read.
    float along = vObjectPosition.y + abs(vObjectPosition.x) * 1.2;
    vec3 hue = Rainbow(along * 1.1 - _FeverTime * 1.6 + dot(vObjectNormal, vec3(0.16, 0.1, 0.0)));
    float facet = 0.7 + 0.3 * dot(mat3(uWorldToView) * normal, vec3(-0.5, 0.85, 0.0));
    vec3 color = mix(hue * hue, vec3(1.0), 0.04) * facet * mix(0.55, 1.35, Luminance(vColor.rgb));

    float pulse = smoothstep(0.86, 1.0, fract(along * 0.8 - _FeverTime * 2.4));
    float spark = smoothstep(0.9, 0.97, Noise(vec3(vObjectPosition.xy * 46.0, _FeverTime * 9.0)));
    float rim = Rim();
    Output((color + 0.8 * pulse + 1.5 * spark + 0.3 * rim * rim * rim) * _Power, 1.0);
}

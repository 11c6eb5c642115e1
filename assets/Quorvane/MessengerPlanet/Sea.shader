// Water with surf that rolls in to the shore. The vertex colour's red is the depth, from 0 at the waterline to 1.
#include "Engine/Include/Surface.glsl"
#include "Engine/Include/Noise.glsl"

#fragment
void main() {
    float depth = vColor.r;
    float swell = Noise(vObjectPosition * 1.3 + uTime * 0.25);
    float surf = smoothstep(0.8, 0.86, sin(depth * 20.0 + swell * 4.0 + uTime * 1.2)) * smoothstep(0.7, 0.3, depth);
    float wash = smoothstep(0.1, 0.08, depth - swell * 0.06);
    float crest = 0.25 * smoothstep(0.78, 0.8, swell);
    Surface surface = StandardSurface();
    vec3 water = mix(vec3(0.16, 0.66, 0.6), vec3(0.02, 0.24, 0.46), depth);
    surface.albedo = mix(water, vec3(0.95), max(max(surf, wash), crest));
    Output(Shade(surface), 1.0);
}

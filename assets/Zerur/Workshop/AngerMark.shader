// A heart on its tile, in the xy plane. As "_Cross" runs from 0 to 1 it fades to ash under two slashes.
#include "Quorvane/Include/Look.glsl"
#property float _Cross 0

#fragment
const float kHalfLength = 0.125;
const float kHalfWidth = 0.021;

// How far inside a tapering slash this pixel is, when the slash is drawn as far as `progress`.
float Slash(vec2 direction, float progress) {
    float along = dot(vObjectPosition.xy, direction) / kHalfLength;
    float aside = dot(vObjectPosition.xy, vec2(-direction.y, direction.x)) + 0.008 * along * along;
    float inside = kHalfWidth * (1.0 - along * along) - abs(aside);
    return min(inside, (progress * 2.2 - 1.2 - along) * kHalfLength);
}

void main() {
    Surface surface = StandardSurface();
    float inside = max(Slash(vec2(0.707, -0.707), _Cross * 2.0), Slash(vec2(-0.707, -0.707), _Cross * 2.0 - 1.0));
    surface.albedo = mix(surface.albedo, vec3(Luminance(surface.albedo) * 0.3), _Cross);
    surface.emission = surface.albedo * 0.2;
    vec3 color = mix(ShadeWithLook(surface), vec3(0.02, 0.0, 0.0), smoothstep(-0.008, -0.005, inside));
    Output(mix(color, vec3(1.3, 0.07, 0.02), smoothstep(-0.001, 0.002, inside)), 1.0);
}

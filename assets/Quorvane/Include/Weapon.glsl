// The light on a sword. It is the room's, and then some: a sword must outshine all else, wherever it lies.
#include "Quorvane/Include/Look.glsl"
#include "Quorvane/Include/Visibility.glsl"

#fragment
const float kWeaponFill = 0.2;

// Only this much of the room's light is kept, so that pale steel under the work lamp keeps its shape and its colour.
const float kBrightestSteel = 1.6;

// Two slanting streaks, as an illustrator draws on a blade. They slide along it when it turns or the eye moves.
float Streaks(vec3 mirrored) {
    float along = fract(vObjectPosition.y * 0.9 + vObjectPosition.x * 0.7 + dot(mirrored, vec3(0.55, 0.4, 0.3)));
    return smoothstep(0.075, 0.06, abs(along - 0.4)) + 0.7 * smoothstep(0.022, 0.012, abs(along - 0.53));
}

// A bright sky over a dark floor, as the camera holds them: one bevel is always lit and the other always shaded.
vec3 Polish(Surface surface) {
    vec3 mirrored = reflect(-ToCamera(), surface.normal);
    float sky = smoothstep(-0.35, 0.55, dot(mat3(uWorldToView) * mirrored, vec3(-0.5, 0.85, 0.0)));
    return surface.albedo * (0.3 * sky + 0.6 * Streaks(mirrored) * surface.smoothness);
}

// The game gives hot metal one red emission all over. Here it becomes embers, yellowest where the metal is palest.
vec3 Embers(Surface surface) {
    float flicker = Clouds(vec3(vObjectPosition.xy * vec2(16.0, 7.0), uTime * 0.7));
    float core = Saturate(Luminance(surface.albedo) * 1.1 + flicker * 1.1 - 0.25);
    return surface.emission * (0.3 + 1.1 * core) + vec3(0.0, 0.62, 0.0) * surface.emission.r * core * core;
}

vec3 ShadeWeapon(Surface surface) {
    Surface unlit = surface;
    unlit.emission = vec3(0.0);
    vec3 color = ShadeWithLook(unlit);
    color = color / (1.0 + Luminance(color) / kBrightestSteel) + surface.albedo * kWeaponFill;
#ifdef _Metallic_SET
    color += Polish(surface) * surface.metallic;
    float heat = Saturate(surface.emission.r - surface.emission.g - surface.emission.b) * step(0.45, surface.metallic);
    return color * (1.0 - 0.9 * sqrt(heat)) + mix(surface.emission, Embers(surface), heat);
#else
    return color + surface.emission;
#endif
}

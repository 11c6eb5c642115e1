// What the shaders of particles and lines share. A ribbon shows the middle row of the picture along its whole length.
#queue 3000
#cull off
#include "Engine/Include/Mesh.glsl"

#property color _BaseColor 1 1 1 1
#property texture _BaseMap

#fragment
// From -1 to 1 across the picture.
vec2 Spot() { return vUv * 2.0 - 1.0; }

// The colour of a hotter part of the same glow. Red goes by way of yellow, as fire does, and never by way of pink.
vec3 Hotter(vec3 color) { return sqrt(max(color, 0.0)) * vec3(1.0, 1.15, 0.5 + 0.5 * step(color.r, color.b)); }

vec4 ParticleColor() {
    vec4 color = _BaseColor * vColor;
#ifdef _BaseMap_SET
    color *= SampleColor(_BaseMap, vUv);
#endif
    return color;
}

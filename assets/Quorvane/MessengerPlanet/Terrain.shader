// Ground with painted patches, which stay where they were authored however the planet is turned and scaled.
#include "Engine/Include/Surface.glsl"
#include "Engine/Include/Noise.glsl"
#property float _UseSourceMatrix 0
#property vector _SourceRow0 1 0 0 0
#property vector _SourceRow1 0 1 0 0
#property vector _SourceRow2 0 0 1 0

#fragment
void main() {
    vec4 here = vec4(vPosition, 1.0);
    vec3 source = vec3(dot(_SourceRow0, here), dot(_SourceRow1, here), dot(_SourceRow2, here));
    Surface surface = StandardSurface();
    surface.albedo *= mix(0.86, 1.0, smoothstep(0.47, 0.5, Clouds(mix(vPosition, source, _UseSourceMatrix) * 2.5)));
    Output(Shade(surface), 1.0);
}

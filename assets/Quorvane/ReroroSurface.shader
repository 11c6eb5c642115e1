// The standard lit surface as the scene look paints it.
#batchable
#include "Quorvane/Include/Look.glsl"
#include "Quorvane/Include/Visibility.glsl"

#pass Forward
#fragment
void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();
    Output(ShadeWithLook(surface), surface.alpha);
}

#pass OstrelInfo
#include "Quorvane/Include/Info.glsl"
#fragment
void main() {
    ApplyVisibility();
    OutputInfo(Hash(_BaseColor.rgb * 997.0), StandardSurface().albedo);
}

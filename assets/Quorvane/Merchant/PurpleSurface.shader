// The merchant's velvet, which shines where it turns away from the eye.
#include "Quorvane/Include/Look.glsl"
#include "Quorvane/Include/Visibility.glsl"

#fragment
void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();
    surface.emission += surface.albedo * (0.25 + 0.7 * Rim() * Rim());
    Output(ShadeWithLook(surface), 1.0);
}

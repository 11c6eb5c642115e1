// The solid things that the merchant carries.
#include "Quorvane/Include/Look.glsl"
#property float _Visibility 1

#fragment
void main() {
    Surface surface = StandardSurface();
    surface.emission += surface.albedo * 0.12;
    Output(ShadeWithLook(surface), _Visibility);
}

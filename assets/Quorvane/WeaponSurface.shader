// The surface of a weapon form.
#include "Quorvane/Include/Weapon.glsl"

#fragment
void main() {
    ApplyVisibility();
    Surface surface = StandardSurface();
    Output(ShadeWeapon(surface), surface.alpha);
}

// Lets an opaque shader fade with "_Visibility", by leaving out a scatter of its pixels.
#include "Engine/Include/Noise.glsl"
#property float _Visibility 1

#fragment
void ApplyVisibility() {
#ifdef _Visibility_PARTIAL
    if (Dither(gl_FragCoord.xy) >= _Visibility) {
        discard;
    }
#endif
}

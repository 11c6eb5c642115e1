// The whole eye painted on one quad, for a scene without the modelled rig.
#include "Zerur/Dragon/Eye.glsl"
#property vector _Gaze 0 0 0 0
#property float _Pupil 0.045

#fragment
void main() {
    vec2 at = vUv * 2.0 - 1.0;
    if (InsideLids(at) <= 0.0) {
        discard;
    }
    vec2 point = (at - _Gaze.xy * 10.0) * vec2(1.2, 0.7);
    float slit = 2.5 * _Pupil * (1.0 - 2.0 * point.y * point.y);
    Output((Iris(point) * smoothstep(slit, slit + 0.015, abs(point.x)) + Glint(at)) * LidShadow(at), 1.0);
}

// The ambient light as a backdrop, paler towards the horizon.
#include "Engine/Include/Screen.glsl"
#include "Engine/Include/Lights.glsl"
#property matrix _ClipToWorld

#fragment
void main() {
    vec4 far = _ClipToWorld * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    float height = normalize(far.xyz / far.w - uCameraPosition).y;
    vec3 horizon = mix(uAmbientSky, vec3(Luminance(uAmbientSky) * 1.6), 0.6);
    fragColor = vec4(mix(horizon, height > 0.0 ? uAmbientSky : uAmbientGround, smoothstep(0.0, 0.45, abs(height))), 1.0);
}

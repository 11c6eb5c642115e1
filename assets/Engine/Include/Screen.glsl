// The vertex stage of a full-screen pass. `vUv` runs from 0 at the bottom left to 1.
#include "Engine/Include/Common.glsl"
#depth_test off
#depth_write off
#cull off

varying vec2 vUv;

#vertex
layout(location = 0) in vec3 aPosition;

void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0);
}

#fragment
layout(location = 0) out vec4 fragColor;

// What the pass works on, and the size of one of its pixels in `vUv`.
uniform sampler2D uSource;
uniform vec2 uSourceTexel;

// The GUI's quads. Their positions are in clip space, and their colours stay in sRGB.
#include "Engine/Include/Vertex.glsl"
#property texture _BaseMap
#blend alpha
#cull off
#depth_test off

varying vec4 vColor;
varying vec2 vUv;

#vertex
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}

#fragment
layout(location = 0) out vec4 fragColor;

// Leaning towards the larger mipmap keeps small pictures crisp.
const float kSharpness = -0.5;

void main() {
    fragColor = vColor;
#ifdef _BaseMap_SET
    fragColor *= texture(_BaseMap, vUv, kSharpness);
#endif
}

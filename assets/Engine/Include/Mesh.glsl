// The whole vertex stage of a mesh shader, and `Output` for its fragment stage. To move vertices, define
// MOVES_VERTICES before including this and write `void MoveVertex(inout Vertex vertex)` in the vertex stage.
#include "Engine/Include/Common.glsl"

varying vec3 vPosition;
varying vec3 vNormal;
varying vec4 vColor;
varying vec2 vUv;
varying vec3 vObjectPosition;
varying vec3 vObjectNormal;

#vertex
#include "Engine/Include/Vertex.glsl"

#ifdef MOVES_VERTICES
void MoveVertex(inout Vertex vertex);
#endif

void main() {
    Vertex vertex = WorldVertex();
#ifdef MOVES_VERTICES
    MoveVertex(vertex);
#endif
    vPosition = vertex.position;
    vNormal = vertex.normal;
    vColor = vertex.color;
    vUv = vertex.uv;
    vObjectPosition = aPosition;
    vObjectNormal = aNormal;
    gl_Position = uWorldToClip * vec4(vertex.position, 1.0);
}

#fragment
layout(location = 0) out vec4 fragColor;

// Of unit length, and on the side that is seen.
vec3 FacingNormal() { return vNormal * (inversesqrt(dot(vNormal, vNormal) + 1e-12) * (gl_FrontFacing ? 1.0 : -1.0)); }

vec3 ToCamera() { return normalize(uCameraPosition - vPosition); }

// 0 where the surface faces the camera, 1 where it is seen edge on.
float Rim() { return 1.0 - Saturate(dot(FacingNormal(), ToCamera())); }

// BLENDED is defined for a pass that blends. Any other ignores the alpha.
void Output(vec3 color, float alpha) {
#ifdef BLENDED
    fragColor = vec4(color, Saturate(alpha));
#else
    fragColor = vec4(color, 1.0);
#endif
}

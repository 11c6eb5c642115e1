// How the merchant's shroud stirs: not at all at his shoulders, and most at his hem.
#define MOVES_VERTICES
#include "Engine/Include/Mesh.glsl"
#property float _FootY 0
#property float _FadeHeight 0.82
#property float _PreviewTime 0
#property float _Haunt 0.88

float GhostTime() { return _PreviewTime > 0.0 ? _PreviewTime : uTime; }

// 0 at his feet, and 1 where he has stopped fading.
float GhostHeight(vec3 position) { return (position.y - _FootY) / max(_FadeHeight, 1e-4); }

#vertex
void MoveVertex(inout Vertex vertex) {
    float loose = Saturate(1.0 - GhostHeight(vertex.position) / 1.6);
    vec2 phase = aPosition.y * 5.0 + aPosition.zx * 4.0 + GhostTime() * vec2(1.9, 1.4);
    vertex.position.xz += sin(phase) * (loose * loose * 0.09 * _Haunt * _FadeHeight);
}

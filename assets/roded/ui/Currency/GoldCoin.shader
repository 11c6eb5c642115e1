// The coin on the inline quads of a world text. No light changes it.
#queue 3000
#blend alpha
#cull off
#define MOVES_VERTICES
#include "Engine/Include/Mesh.glsl"

#property texture _MainTex

// In the text's own units: a digit reaches a little below the baseline, and so should the coin.
#property float _CoinBaselineOffset 0

#vertex
void MoveVertex(inout Vertex vertex) { vertex.position += aObjectToWorld[1] * _CoinBaselineOffset; }

#fragment
void main() {
    vec4 color = SampleColor(_MainTex, vUv) * vColor;
    Output(color.rgb, color.a);
}

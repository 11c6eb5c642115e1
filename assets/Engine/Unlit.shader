// A colour that no light changes.
#batchable
#include "Engine/Include/Mesh.glsl"

#property color _BaseColor 1 1 1 1
#property texture _BaseMap
#property float _Cutoff 0.5
#property float _Surface 0

#fragment
void main() {
    vec4 color = _BaseColor * vColor;
#ifdef _BaseMap_SET
    color *= SampleColor(_BaseMap, vUv);
#endif
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) {
        discard;
    }
#endif
    Output(color.rgb, color.a);
}

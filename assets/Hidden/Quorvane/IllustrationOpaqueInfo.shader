// The info pass of every opaque thing whose own shader has none.
#include "Quorvane/Include/Info.glsl"

#pass OstrelInfo
#fragment
void main() { OutputInfo(0.0, vec3(0.3)); }

// Where the eye's rig is, as it tells each of its renderers.
#include "Engine/Include/Mesh.glsl"

#property matrix _EyeWorldToLocal
#property vector _EyeCenter 0 0 0 0
#property vector _EyeHalfExtents 0.8 0.425 0 0

#fragment
vec3 FromEye() { return (_EyeWorldToLocal * vec4(vPosition, 1.0)).xyz - _EyeCenter.xyz; }

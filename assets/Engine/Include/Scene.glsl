// The opaque scene, for transparent shaders. The camera must request the copy that is read.
#include "Engine/Include/Common.glsl"
#reads_scene

#fragment
uniform sampler2D uSceneColor;
uniform sampler2D uSceneDepth;

vec3 SceneColor(vec2 screenUv) { return texture(uSceneColor, screenUv).rgb; }

// In metres ahead of the camera.
float SceneDepth(vec2 screenUv) { return EyeDepth(texture(uSceneDepth, screenUv).r); }

// A mesh's attributes, for a shader that writes its own vertex stage.
#include "Engine/Include/Common.glsl"

#vertex
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

// The object's matrix without its last row. It comes as an attribute, so that any shader can draw instances.
layout(location = 4) in mat4x3 aObjectToWorld;

struct Vertex {
    vec3 position;
    vec3 normal;
    vec4 color;
    vec2 uv;
};

vec3 WorldNormal(vec3 normal) {
    mat3 axes = mat3(aObjectToWorld);
    vec3 scales = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (normal / max(scales, 1e-12)));
}

Vertex WorldVertex() { return Vertex(aObjectToWorld * vec4(aPosition, 1.0), WorldNormal(aNormal), aColor, aUv); }

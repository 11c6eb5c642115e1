// Swells a welded mesh by a width that is measured on the screen.
#include "Engine/Include/Vertex.glsl"
#welded

#vertex
// `width` is a share of the picture's height. `setback` moves the result away from the camera, in metres.
vec4 HullPosition(Vertex vertex, float width, float setback) {
    float zoom = length(vec3(uWorldToClip[0].y, uWorldToClip[1].y, uWorldToClip[2].y));
    float viewHeight = 2.0 * abs((uWorldToClip * vec4(vertex.position, 1.0)).w) / zoom;
    vec3 away = normalize(vertex.position - uCameraPosition);

    // Only the part of the normal that lies across the view widens the outline, so it is that part which is evened out.
    vec3 across = vertex.normal - away * dot(vertex.normal, away);
    vec3 outward = vertex.normal / max(length(across), 0.6);
    return uWorldToClip * vec4(vertex.position + outward * (width * viewHeight) + away * setback, 1.0);
}

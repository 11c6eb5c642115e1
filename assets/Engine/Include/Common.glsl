// What every shader may use. Colours are linear, and positions are in the world unless their names say otherwise.

const float kPi = 3.14159265;

uniform mat4 uWorldToView;
uniform mat4 uWorldToClip;
uniform vec3 uCameraPosition;

// Game time in seconds.
uniform float uTime;

// The size of the camera's picture in pixels, and its inverse.
uniform vec4 uScreenSize;

// The near plane, the far plane, and 1 for an orthographic view.
uniform vec3 uCameraPlanes;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
vec3 Saturate(vec3 value) { return clamp(value, 0.0, 1.0); }

float Luminance(vec3 color) { return dot(color, vec3(0.2126, 0.7152, 0.0722)); }

// Close fits to the sRGB curve that need no powers.
vec3 ToLinear(vec3 c) { return c * (0.051062 + c * (0.442746 + c * (0.732306 - 0.226114 * c))); }
vec3 ToSrgb(vec3 c) {
    vec3 root = sqrt(c);
    return min(12.92 * c, max(0.819399 * root + 0.310505 * sqrt(root) - 0.050723 * c - 0.079611, 0.04045));
}

vec3 Rainbow(float hue) { return Saturate(abs(fract(hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0); }

#fragment
// Textures hold sRGB.
vec4 SampleColor(sampler2D map, vec2 uv) {
    vec4 texel = texture(map, uv);
    return vec4(ToLinear(texel.rgb), texel.a);
}

vec2 ScreenUv() { return gl_FragCoord.xy * uScreenSize.zw; }

// The distance ahead of the camera for a value of the depth buffer.
float EyeDepth(float depth) {
    float near = uCameraPlanes.x;
    float far = uCameraPlanes.y;
    return mix(near * far / (far - depth * (far - near)), mix(near, far, depth), uCameraPlanes.z);
}

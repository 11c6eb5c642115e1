// The standard lit surface. A shader takes `StandardSurface()`, changes what it likes, and outputs `Shade` of it.
#include "Engine/Include/Mesh.glsl"
#include "Engine/Include/Lights.glsl"

#property color _BaseColor 1 1 1 1
#property texture _BaseMap
#property float _Metallic 0
#property float _Smoothness 0.3
#property color _EmissionColor 0 0 0
#property float _Cutoff 0.5
#property float _Surface 0

#fragment
struct Surface {
    vec3 albedo;
    float alpha;
    vec3 normal;
    float metallic;
    float smoothness;
    vec3 emission;
};

Surface StandardSurface() {
    vec4 base = _BaseColor * vColor;
#ifdef _BaseMap_SET
    base *= SampleColor(_BaseMap, vUv);
#endif
#ifdef _ALPHATEST_ON
    if (base.a < _Cutoff) {
        discard;
    }
#endif
    vec3 emission = vec3(0.0);
#ifdef _EMISSION
    emission = _EmissionColor.rgb;
#endif
    return Surface(base.rgb, base.a, FacingNormal(), _Metallic, _Smoothness, emission);
}

// The strength of a highlight: a GGX lobe, with its visibility and Fresnel terms folded into one.
float Highlight(Surface surface, vec3 toLight, vec3 toCamera) {
    float roughness = max((1.0 - surface.smoothness) * (1.0 - surface.smoothness), 0.03);
    vec3 halfway = normalize(toLight + toCamera + 1e-6);
    float alignment = Saturate(dot(surface.normal, halfway));
    float lobe = alignment * alignment * (roughness * roughness - 1.0) + 1.00001;
    float grazing = max(dot(toLight, halfway) * dot(toLight, halfway), 0.1);
    return min(roughness * roughness / (lobe * lobe * grazing * (4.0 * roughness + 2.0)), 8.0);
}

vec3 HighlightColor(Surface surface) { return mix(vec3(0.04), surface.albedo, surface.metallic); }

// Metal keeps part of its diffuse colour: with little to mirror, a true metal would be nearly black.
vec3 DiffuseColor(Surface surface) { return surface.albedo * (1.0 - 0.55 * surface.metallic); }

vec3 Reflection(Surface surface, vec3 toCamera) {
    float edge = 1.0 - Saturate(dot(surface.normal, toCamera));
    vec3 tint = mix(surface.albedo, vec3(1.0), edge * edge * edge * surface.smoothness) * surface.metallic;
    return tint * Surroundings(vPosition, reflect(-toCamera, surface.normal), 1.0 - surface.smoothness);
}

vec3 Reflected(Surface surface, vec3 toLight, vec3 toCamera) {
    vec3 color = DiffuseColor(surface) + HighlightColor(surface) * Highlight(surface, toLight, toCamera);
    return color * Saturate(dot(surface.normal, toLight));
}

vec3 Shade(Surface surface) {
    vec3 toCamera = ToCamera();
    float visibility = mix(1.0, KeyVisibility(vPosition, FacingNormal()), uShadowStrength);
    vec3 color = DiffuseColor(surface) * Ambient(surface.normal) + surface.emission;
    color += uKeyColor * visibility * Reflected(surface, uKeyDirection, toCamera);
    FOR_EACH_POINT_LIGHT(i) {
        vec3 toLight;
        vec3 light = PointLight(i, vPosition, toLight);
        color += light * Reflected(surface, toLight, toCamera);
    }
#ifdef _Metallic_SET
    color += Reflection(surface, toCamera);
#endif
    return color;
}

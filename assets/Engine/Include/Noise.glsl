// Random values and smooth noise, all in 0..1.

float Hash(vec3 cell) {
    vec3 mixed = fract(cell * vec3(0.1371, 0.1129, 0.1733));
    mixed += dot(mixed, mixed.zxy + 27.41);
    return fract((mixed.x + mixed.y) * mixed.z);
}

float Hash(vec2 cell) { return Hash(cell.xyx); }

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), blend.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), blend.x), blend.y);
}

float Noise(vec3 point) {
    const vec2 kLayerOffset = vec2(37.0, 17.0);
    float layer = floor(point.z);
    vec2 across = point.xy + layer * kLayerOffset;
    return mix(Noise(across), Noise(across + kLayerOffset), smoothstep(0.0, 1.0, point.z - layer));
}

// Three octaves.
float Clouds(vec2 point) { return (4.0 * Noise(point) + 2.0 * Noise(point * 2.03) + Noise(point * 4.11)) / 7.0; }
float Clouds(vec3 point) { return (4.0 * Noise(point) + 2.0 * Noise(point * 2.03) + Noise(point * 4.11)) / 7.0; }

// An even scatter over the pixels of the screen, for dithering and for fading opaque things.
float Dither(vec2 pixel) { return fract(dot(pixel, vec2(0.7548777, 0.5698403))); }

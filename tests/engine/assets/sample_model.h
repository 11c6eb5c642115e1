#pragma once

#include <string>
#include <string_view>

#include "engine/render/materials/image.h"

namespace Testing {

/// A binary glTF file written out by hand, in glTF's own space. "Body" stands at x = 1 under "Root". It is a triangle
/// that faces +z with its right angle at its origin and its other corners along +x and +y, and whose texture is red at
/// the top and blue at the bottom. It has a blend shape, and the clip "Idle" slides it to x = 3 in two seconds.
struct SampleModel {
    std::string json = R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [
            {"name": "Root", "children": [1, 2]},
            {"name": "Body", "mesh": 0, "translation": [1, 0, 0]},
            {"name": "Aura", "rotation": [0, 0.7071068, 0, 0.7071068],
             "extras": {"components": "[{\"type\": \"LineRenderer\", \"points\": [[4, 5, 6]]}]"}}],
        "meshes": [{"extras": {"targetNames": ["Bend"]}, "primitives": [
            {"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0, "targets": [{"POSITION": 0}]}]}],
        "materials": [{"name": "Paint", "emissiveFactor": [0.5, 0, 0],
            "pbrMetallicRoughness": {"roughnessFactor": 0.25, "baseColorTexture": {"index": 0}},
            "extensions": {"KHR_materials_emissive_strength": {"emissiveStrength": 6}},
            "extras": {"shader": "Engine/Unlit", "values": "{\"_Glow\": 2}"}}],
        "textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}],
        "images": [{"bufferView": 1, "mimeType": "image/png"}],
        "animations": [{"name": "Idle", "samplers": [{"input": 2, "output": 3}],
            "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
            {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 92}, {"buffer": 0, "byteOffset": 92, "byteLength": 256}],
        "buffers": [{"byteLength": 348}]})";

    /// Throws if `from` is not in the text.
    SampleModel With(std::string_view from, std::string_view to) const {
        return {std::string(json).replace(json.find(from), from.size(), to)};
    }

    static std::string Buffer() {
        const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 2, 1, 0, 0, 3, 0, 0};
        Engine::Image picture(1, 2, {0, 0, 1});
        picture.SetPixel(0, 1, {1, 0, 0});
        std::string bytes = std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) + picture.ToPng();
        bytes.resize(348);
        return bytes;
    }

    std::string Bytes() const {
        const auto word = [](std::size_t value) {
            const auto narrow = static_cast<std::uint32_t>(value);
            return std::string(reinterpret_cast<const char*>(&narrow), sizeof narrow);
        };
        const std::string text = json + std::string(3 - (json.size() + 3) % 4, ' ');
        const std::string chunks = word(text.size()) + "JSON" + text + word(Buffer().size()) + "BIN" + '\0' + Buffer();
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }
};

}  // namespace Testing

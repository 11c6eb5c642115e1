/*
 * Turns the file's textures and materials into engine ones, textures first because materials refer
 * to them by index. The texture list keeps one slot for each texture in the file, in order, and a
 * slot whose import failed stays null. A material then passes through fixed steps: its shader is
 * chosen, the glTF surface factors are written, the alpha mode adjusts queue and keywords, and the
 * custom values go on top. Later steps overwrite earlier ones, so their order decides which
 * setting wins.
 */
#include "engine/assets/gltf_materials.h"

#include "engine/assets/gltf_file.h"
#include "engine/core/log.h"
#include "engine/render/materials/texture.h"

namespace Engine {
namespace {

using Textures = std::vector<std::shared_ptr<Texture>>;

std::shared_ptr<Texture> ImportTexture(const GltfFile& file, const tinygltf::Texture& source) {
    // A negative index means that no sampler was given. The default one repeats and names no
    // filter, which gives Repeat and Mipmapped below.
    const tinygltf::Sampler sampler =
        source.sampler < 0 ? tinygltf::Sampler() : Entry(file.Model().samplers, source.sampler, "sampler");
    auto texture = std::make_shared<Texture>(Image::FromPng(file.ReadImage(source.source)));
    texture->name = source.name;
    texture->wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? Texture::Wrap::Clamp : Texture::Wrap::Repeat;
    texture->filter =
        sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? Texture::Filter::Nearest : Texture::Filter::Mipmapped;
    return texture;
}

// Channels missing from the list count as 0, but a missing alpha as 1. The factor {1, 0.5, 0} with
// strength 2 becomes (2, 1, 0, 1) before the change to sRGB.
Color FromLinear(const std::vector<double>& factor, double strength = 1) {
    const auto channel = [&](std::size_t i) {
        return i < factor.size() ? static_cast<float>(factor[i] * strength) : 0;
    };
    return Color{channel(0), channel(1), channel(2), factor.size() > 3 ? channel(3) : 1}.ToSrgb();
}

double EmissiveStrength(const tinygltf::Material& source) {
    const auto extension = source.extensions.find("KHR_materials_emissive_strength");
    const bool given = extension != source.extensions.end() && extension->second.Has("emissiveStrength");
    return given ? extension->second.Get("emissiveStrength").GetNumberAsDouble() : 1;
}

void SetSurface(Material& material, const tinygltf::Material& source, const Textures& textures) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    material.SetColor("_BaseColor", FromLinear(surface.baseColorFactor));
    material.SetFloat("_Metallic", static_cast<float>(surface.metallicFactor));
    // Roughness and smoothness run opposite ways: 0.25 becomes 0.75.
    material.SetFloat("_Smoothness", static_cast<float>(1 - surface.roughnessFactor));
    if (surface.baseColorTexture.index >= 0) {
        // Entry checks only the index; the slot itself may be null after a failed import.
        material.SetTexture("_BaseMap", Entry(textures, surface.baseColorTexture.index, "texture"));
    }
    if (const Color emission = FromLinear(source.emissiveFactor, EmissiveStrength(source)); emission != kBlack) {
        material.SetColor("_EmissionColor", emission);
        material.SetKeyword(kEmissionKeyword, true);
    }
}

void SetAlphaMode(Material& material, const tinygltf::Material& source) {
    // The queue at this point comes from the chosen shader, so one that already draws after the
    // opaque queues keeps its own setup.
    if (source.alphaMode == "BLEND" && material.Queue() <= RenderQueue::kLastOpaque) {
        material.MakeTransparent();
    } else if (source.alphaMode == "MASK") {
        material.SetFloat("_AlphaClip", 1);
        material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        material.SetKeyword(kAlphaTestKeyword, true);
        material.SetQueue(RenderQueue::kCutout);
    }
}

std::shared_ptr<Material> CreateMaterial(const GltfFile& file, const tinygltf::Material& source) {
    if (source.extras.Has("shader")) {
        const std::string& shader = source.extras.Get("shader").Get<std::string>();
        // A null result falls through to the warning and the lit shader.
        if (std::shared_ptr<Material> material = Material::Create(shader, source.name)) {
            return material;
        }
        Log::Warning("{}: there is no shader \"{}\" for the material \"{}\"", file.Name(), shader, source.name);
    }
    return Material::Lit(kWhite, source.name);
}

std::shared_ptr<Material> ImportMaterial(const GltfFile& file, const tinygltf::Material& source,
                                         const Textures& textures) {
    std::shared_ptr<Material> material = CreateMaterial(file, source);
    material->twoSided = source.doubleSided;
    SetSurface(*material, source, textures);
    SetAlphaMode(*material, source);
    if (const std::optional<JsonValue> values = JsonExtra(source.extras_json_string, "values")) {
        material->SetValues(*values);
    }
    return material;
}

}  // namespace

std::vector<std::shared_ptr<Material>> ImportMaterials(const GltfFile& file) {
    Textures textures;
    for (const tinygltf::Texture& source : file.Model().textures) {
        // The slot is made before the import can fail. If texture 1 of three is bad, the list is
        // {a, null, c}, and index 2 still finds c.
        textures.emplace_back();
        Guarded(file.Name(), [&] { textures.back() = ImportTexture(file, source); });
    }
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& source : file.Model().materials) {
        materials.push_back(ImportMaterial(file, source, textures));
    }
    return materials;
}

}  // namespace Engine

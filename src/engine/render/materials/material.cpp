/*
 * Builds materials from JSON files or from a shader's name, and answers what a material is drawn
 * with. What the material has been given comes first and the shader's defaults fill in the rest,
 * for values, queue and tags alike. `Decode` reads a file into `MaterialFile` and then applies it
 * through the same setters that game code uses, so a loaded material behaves like one made by
 * hand.
 */
#include "engine/render/materials/material.h"

#include <algorithm>

#include "engine/core/data/record.h"
#include "engine/render/materials/texture.h"

namespace Engine {
namespace {

// Its members are read once the shader is known, which tells a colour from a vector.
struct JsonObject {
    // An empty object rather than null, so that a file without this member can still be walked
    // with `AsObject`.
    JsonValue json = JsonValue::Parse("{}");

    static JsonObject FromJson(const JsonValue& json) { return {json}; }
};

struct MaterialFile {
    std::string name;
    std::string shader{kLitShader};
    // Stays empty when the file names no queue, which leaves the choice to the shader or to
    // `transparent`.
    std::optional<int> queue;
    bool twoSided = false;
    bool transparent = false;
    std::vector<std::string> keywords;
    JsonObject tags;
    JsonObject values;
    ENGINE_FIELDS(MaterialFile, name, shader, queue, twoSided, transparent, keywords, tags, values)
};

template <class T>
T ReadAuthored(const JsonValue& json) {
    T value;
    RecordReader(RecordReader::Source::Authored).Read(json, value);
    return value;
}

}  // namespace

std::shared_ptr<Material> Material::Decode(const ResourceFile& file) {
    const auto read = FromJson<MaterialFile>(file.bytes, RecordReader::Source::Authored);
    // An unnamed material takes the last part of its path: "Props/Crate" gives "Crate". Without a
    // slash, `rfind` returns `npos`, which wraps to 0 when 1 is added, and the whole path is used.
    auto material = Create(read.shader, read.name.empty() ? file.path.substr(file.path.rfind('/') + 1) : read.name);
    if (!material) {
        throw JsonError("there is no shader \"" + read.shader + "\"");
    }
    // Goes first, because it sets a queue, keywords and a value that the file may state for
    // itself. A file with both `transparent` and a queue of 2900 ends up with 2900.
    if (read.transparent) {
        material->MakeTransparent();
    }
    if (read.queue) {
        material->SetQueue(*read.queue);
    }
    material->twoSided = read.twoSided;
    for (const std::string& keyword : read.keywords) {
        material->SetKeyword(keyword, true);
    }
    for (const JsonValue& tag : read.tags.json.AsObject()) {
        material->SetTag(tag.Key(), tag.AsString());
    }
    material->SetValues(read.values.json);
    return material;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    std::shared_ptr<Shader> found = Shader::Find(shaderName);
    return found ? std::make_shared<Material>(std::move(found), std::move(name)) : nullptr;
}

std::shared_ptr<Material> Material::Lit(Color baseColor, std::string name) {
    auto material = std::make_shared<Material>(Shader::Find(kLitShader), std::move(name));
    material->SetColor("_BaseColor", baseColor);
    return material;
}

std::string_view Material::ShaderName() const {
    return shader ? shader->name : std::string_view();
}

void Material::SetValues(const JsonValue& object) {
    for (const JsonValue& value : object.AsObject()) {
        // JSON writes colours and vectors alike as arrays, so only the shader's declaration can
        // tell them apart.
        const PropertyBlock::Entry* declared = shader ? shader->defaults.Find(value.Key()) : nullptr;
        const bool isText = value.Is(JsonValue::Kind::String);
        if (value.Is(JsonValue::Kind::Number)) {
            SetFloat(value.Key(), value.AsFloat());
        } else if (isText && !value.AsString().starts_with('#')) {
            SetTexture(value.Key(), Resources::Load<Texture>(value.AsString()));
        } else if (isText || (declared && declared->isColor)) {
            // Text that gets this far starts with '#' and is a colour whether declared or not. An
            // array such as [1, 0, 0, 1] is one only if the shader says so, and otherwise becomes
            // a vector below.
            SetColor(value.Key(), ReadAuthored<Color>(value));
        } else {
            SetVector(value.Key(), ReadAuthored<Vector4>(value));
        }
    }
}

void Material::SetKeyword(PropertyName keyword, bool on) {
    // Erasing first keeps each keyword in the list at most once. Switching one on again moves it
    // to the end, and since `==` compares the lists in order, materials with the same keywords in
    // another order are unequal.
    std::erase(keywords, keyword);
    if (on) {
        keywords.push_back(keyword);
    }
}

bool Material::HasKeyword(PropertyName keyword) const {
    return std::ranges::count(keywords, keyword) > 0;
}

int Material::Queue() const {
    return queue.value_or(shader ? shader->queue : RenderQueue::kOpaque);
}

std::string_view Material::Tag(std::string_view key) const {
    if (const auto own = tags.find(key); own != tags.end()) {
        return own->second;
    }
    // The view points into the tag map of the material or the shader, so it holds only while that
    // entry stays unchanged.
    return shader && shader->tags.contains(key) ? shader->tags.find(key)->second : std::string_view();
}

bool Material::PassEnabled(std::string_view tag) const {
    return std::ranges::count(disabledPasses, tag) == 0;
}

void Material::SetPassEnabled(std::string_view tag, bool enabled) {
    // Only disabled passes are listed, so a pass nobody has mentioned is enabled. Removing the tag
    // first avoids duplicates.
    std::erase(disabledPasses, tag);
    if (!enabled) {
        disabledPasses.emplace_back(tag);
    }
}

void Material::MakeTransparent() {
    SetFloat("_Surface", 1);
    SetKeyword(kTransparentKeyword, true);
    // Blending replaces the alpha test, so a material that had cut-out edges loses that keyword.
    SetKeyword(kAlphaTestKeyword, false);
    SetQueue(RenderQueue::kTransparent);
    SetPassEnabled(kShadowPass, false);
}

const PropertyBlock& Material::Holder(PropertyName property) const {
    // Without a shader this falls back to the material's own values even if they lack the
    // property, so there is always a block to refer to.
    return shader && !values.Has(property) ? shader->defaults : values;
}

}  // namespace Engine

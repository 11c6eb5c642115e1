/*
 * Judges a material by its metallic value, tag, textures and name, and moves it to the tempered
 * shader with one of two sets of finish numbers. Configure changes nothing until every test has
 * passed and the shader is found, so a material it turns away keeps its look whole.
 */
#include "sword/looks/metal_finish.h"

#include <cctype>

#include "sword/looks/surface_values.h"

namespace Quorvane::RodedMetalFinish {
namespace {

constexpr float kLeastMetallic = 0.45f;

struct Finish {
    float smoothnessShare;
    float leastSmoothness;
    float mostSmoothness;
    float wear;
    float relief;
};
constexpr Finish kSteel{0.75f, 0.22f, 0.43f, 0.62f, 0.09f};
constexpr Finish kBrightMetal{0.87f, 0.42f, 0.73f, 0.28f, 0.035f};

// Finds a word anywhere in the name, whatever the name's case. The words themselves must be in
// lower case, as only the name's letters are lowered.
bool IsNamed(const Material& material, std::initializer_list<std::string_view> words) {
    const auto sameLetter = [](unsigned char letter, unsigned char lower) { return std::tolower(letter) == lower; };
    return std::ranges::any_of(
        words, [&](std::string_view word) { return !std::ranges::search(material.name, word, sameLetter).empty(); });
}

bool HasOwnFinish(const Material& material) {
    return material.Tag("RodedSurfaceFinish") == "Authored" || material.GetTexture("_BumpMap") ||
           material.GetTexture("_MetallicGlossMap") || IsNamed(material, {"gem", "crystal", "enamel"});
}

}  // namespace

bool IsMetal(const Material& material) {
    return material.GetFloat(SurfaceValues::kMetallic) >= kLeastMetallic;
}

void Configure(Material& material) {
    if (!IsMetal(material) || HasOwnFinish(material)) {
        return;
    }
    std::shared_ptr<Shader> tempered = Shader::Find("Zerur/TemperedMetal");
    if (!tempered) {
        return;
    }
    const Finish& finish =
        IsNamed(material, {"gold", "brass", "silver", "bevel", "edge", "trim"}) ? kBrightMetal : kSteel;
    const float smoothness = finish.smoothnessShare * material.GetFloat(SurfaceValues::kSmoothness);
    material.shader = std::move(tempered);
    // For steel, a smoothness of 0.4 becomes 0.3 and stays, while 0.9 becomes 0.675 and is cut to
    // 0.43.
    material.SetFloat(SurfaceValues::kSmoothness, Clamp(smoothness, finish.leastSmoothness, finish.mostSmoothness));
    material.SetFloat("_FinishWear", finish.wear);
    material.SetFloat("_Relief", finish.relief);
}

}  // namespace Quorvane::RodedMetalFinish

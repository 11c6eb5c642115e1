/*
 * Keeps one replacement material for each source, either given through `Pair` or copied on
 * request, and can put the sources back on the renderers. The map shares ownership of the
 * replacements, which is how it can tell when nobody else uses one.
 */
#include "look/material_swaps.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {

void MaterialSwaps::Pair(const std::shared_ptr<Material>& source, const std::shared_ptr<Material>& replacement) {
    if (source && replacement) {
        copies[source] = replacement;
    }
}

std::shared_ptr<Material> MaterialSwaps::Replacement(const std::shared_ptr<Material>& source,
                                                     const std::shared_ptr<Shader>& shader) {
    // The first request makes an empty entry here, and the reference stores the copy straight into
    // it. Later requests share that copy.
    std::shared_ptr<Material>& copy = copies[source];
    if (!copy) {
        copy = source->Copy();
        copy->shader = shader;
        copy->name += " / Rodivo transient";
        // A source caught halfway through a fade still gives a fully visible copy.
        copy->SetFloat("_Visibility", 1);
    }
    return copy;
}

void MaterialSwaps::ForgetUnused() {
    // A count of 1 means that only this map still holds the replacement.
    std::erase_if(copies, [](const auto& pair) { return pair.second.use_count() == 1; });
}

void MaterialSwaps::UndoAll() {
    if (copies.empty()) {
        return;
    }
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> originals;
    for (const auto& [source, copy] : copies) {
        originals[copy] = source;
    }
    // Inactive renderers are searched too, or they would keep their copies after the map is
    // cleared.
    for (Renderer* renderer : FindComponents<Renderer>(Search::IncludeInactive)) {
        for (std::shared_ptr<Material>& material : renderer->materials) {
            if (const auto found = originals.find(material); found != originals.end()) {
                material = found->second;
            }
        }
    }
    copies.clear();
}

}  // namespace Quorvane

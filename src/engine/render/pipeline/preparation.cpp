#include "engine/render/pipeline/preparation.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Preparation::Add(const SceneObject& root) {
    root.ForEachComponentInChildren<Renderer>(Search::IncludeInactive, [&](Renderer& renderer) {
        if (!asked.insert(&renderer).second) {
            return;
        }
        const Material* first = renderer.materials.empty() ? nullptr : renderer.materials.front().get();
        const auto [found, isNew] = waiting.try_emplace(first, taken + pieces.size());
        if (isNew) {
            pieces.push_back({first});
        }
        pieces[found->second - taken].renderers.emplace_back(&renderer);
    });
}

std::vector<Renderer*> Preparation::TakePieces(std::size_t count) {
    std::vector<Renderer*> renderers;
    for (; count > 0 && !pieces.empty(); --count) {
        for (const Handle<Renderer>& renderer : pieces.front().renderers) {
            if (renderer) {
                renderers.push_back(renderer.Get());
            }
        }
        waiting.erase(pieces.front().material);
        pieces.pop_front();
        ++taken;
    }
    if (pieces.empty()) {
        asked.clear();
    }
    return renderers;
}

}  // namespace Engine

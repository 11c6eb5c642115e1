/*
 * Queues renderers in pieces by their first material and hands them out in the order in which the
 * pieces were made. Add files each renderer once, and TakePieces removes pieces from the front and
 * forgets what was asked once none are left, so that the same renderers can be asked for again.
 */
#include "engine/render/pipeline/preparation.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Preparation::Add(const SceneObject& root) {
    root.ForEachComponentInChildren<Renderer>(Search::IncludeInactive, [&](Renderer& renderer) {
        if (!asked.insert(&renderer).second) {
            return;
        }
        const Material* first = renderer.materials.empty() ? nullptr : renderer.materials.front().get();
        // Places are numbered over all pieces ever made, so removing from the front leaves them
        // valid. With 3 taken and 2 waiting, a new piece gets number 5 and lies at index 2; once
        // another is taken, 5 - 4 finds it at index 1.
        const auto [found, isNew] = waiting.try_emplace(first, taken + pieces.size());
        if (isNew) {
            pieces.push_back({first});
        }
        pieces[found->second - taken].renderers.emplace_back(&renderer);
    });
}

// The material that keys a piece may be gone with its renderers, so a piece's shader is read from one still there.
const Shader* Preparation::ShaderOf(const Piece& piece) {
    for (const Handle<Renderer>& renderer : piece.renderers) {
        if (renderer && !renderer->materials.empty() && renderer->materials.front()) {
            return renderer->materials.front()->shader.get();
        }
    }
    return nullptr;
}

bool Preparation::NextIsNew() const {
    return !pieces.empty() && !shadersTaken.contains(ShaderOf(pieces.front()));
}

std::vector<Renderer*> Preparation::TakePieces(std::size_t count) {
    std::vector<Renderer*> renderers;
    for (std::size_t taking = 0; taking < count && !pieces.empty(); ++taking) {
        if (taking > 0 && NextIsNew()) {
            break;
        }
        shadersTaken.insert(ShaderOf(pieces.front()));
        for (const Handle<Renderer>& renderer : pieces.front().renderers) {
            if (renderer) {
                renderers.push_back(renderer.Get());
            }
        }
        // A renderer added later with this material must start a new piece, as this one's number
        // will lie before the queue.
        waiting.erase(pieces.front().material);
        pieces.pop_front();
        ++taken;
    }
    if (pieces.empty()) {
        asked.clear();
        shadersTaken.clear();
    }
    return renderers;
}

}  // namespace Engine

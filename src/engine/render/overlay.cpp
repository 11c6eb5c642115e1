/*
 * Gathers quads in one array of vertices and lengthens the last batch while the texture stays the
 * same, so that A, A, B, A makes three batches in drawing order.
 */
#include "engine/render/overlay.h"

namespace Engine {

Overlay& Overlay::Current() {
    static Overlay current;
    return current;
}

void Overlay::Add(const std::shared_ptr<Texture>& texture, std::span<const OverlayVertex> quads) {
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, vertices.size(), 0});
    }
    vertices.insert(vertices.end(), quads.begin(), quads.end());
    batches.back().vertexCount += quads.size();
}

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace Engine

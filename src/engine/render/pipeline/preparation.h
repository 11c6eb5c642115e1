#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/renderer.h"

namespace Engine {

/// What is still to be drawn once where nobody sees it, in pieces that the pipeline takes one at a time, so that the
/// work can be spread over frames. A piece holds every waiting renderer whose first material is the same, since those
/// are what a real picture joins or instances: a driver compiles the joined draw apart.
class Preparation {
public:
    /// Every renderer under the root, active or not, that has not been asked for before.
    void Add(const SceneObject& root);

    bool Empty() const { return pieces.empty(); }
    std::size_t PiecesLeft() const { return pieces.size(); }

    /// The renderers of the next pieces, at most `count` of them, that are still there.
    std::vector<Renderer*> TakePieces(std::size_t count);

private:
    struct Piece {
        const Material* material = nullptr;
        std::vector<Handle<Renderer>> renderers;
    };

    std::deque<Piece> pieces;
    std::size_t taken = 0;

    /// Where the piece of each material lies that is still to be taken, counted from the first piece ever made.
    std::unordered_map<const Material*, std::size_t> waiting;

    /// Until the last piece is taken.
    std::unordered_set<Handle<Renderer>> asked;
};

}  // namespace Engine

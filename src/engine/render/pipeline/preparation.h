#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/renderer.h"

namespace Engine {

/// What is still to be drawn once where nobody sees it, in pieces that the pipeline takes a few at a time, so that the
/// work can be spread over frames. A piece holds every waiting renderer whose first material is the same, since those
/// are what a real picture joins or instances: a driver compiles the joined draw apart.
class Preparation {
public:
    /// Every renderer under the root, active or not, that has not been asked for before.
    void Add(const SceneObject& root);

    bool Empty() const { return pieces.empty(); }
    std::size_t PiecesLeft() const { return pieces.size(); }

    /// Whether the next piece has a shader that no piece taken before had: such a piece is likely to keep the driver
    /// busy, so it is best begun at the start of a frame.
    bool NextIsNew() const;

    /// The renderers of the next pieces, at most `count` of them, that are still there. Only the first of them may be
    /// new.
    std::vector<Renderer*> TakePieces(std::size_t count);

private:
    struct Piece {
        /// Only a key: the material may be gone.
        const Material* material = nullptr;
        std::vector<Handle<Renderer>> renderers;
    };

    static const Shader* ShaderOf(const Piece& piece);

    std::deque<Piece> pieces;
    std::size_t taken = 0;

    /// Where the piece of each material lies that is still to be taken, counted from the first piece ever made.
    std::unordered_map<const Material*, std::size_t> waiting;

    /// Until the last piece is taken.
    std::unordered_set<Handle<Renderer>> asked;
    std::unordered_set<const Shader*> shadersTaken;
};

}  // namespace Engine

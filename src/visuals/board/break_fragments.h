#pragma once

#include <array>

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Engine {
class Material;
}

namespace Quorvane {

/// The shards that fly from a breaking sword. There are enough for three breaks; a fourth takes the oldest.
class RodedBreakFragments final : public Component {
public:
    /// Null leaves the shards plain.
    void Initialize(const std::shared_ptr<Material>& material);
    void Emit(Vector3 origin);

    void Update() override;

private:
    struct Piece {
        Handle<Transform> body;
        Vector3 velocity;

        /// Degrees per second.
        Vector3 spin;
        float age = kInfinity;
    };

    static void Fly(Piece& piece, float seconds);

    std::array<Piece, 27> pieces;
    std::size_t cursor = 0;
};

}  // namespace Quorvane

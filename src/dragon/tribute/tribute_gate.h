#pragma once

#include <span>

#include "dragon/tribute/bendable_bar.h"

namespace Engine {
class AudioSource;
}

namespace Quorvane {

class OrnakSword;

/// The bars of the window, which an oversize sword tears open for the rest of the run. It sits on the dragon's object,
/// and finds the bars by name under that object's parent.
class RodedTributeGate final : public Component {
public:
    /// Where the bars stand in the window's frame, and the height above which a sword catches on them.
    static constexpr float Plane = -0.16f;
    static constexpr float MinimumCatchingThickness = 0.4f;

    static bool ExceedsOpening(const Bounds& bounds) { return bounds.Size().y > MinimumCatchingThickness; }

    /// The box round a sword's solid body along the axes of `frame`, from the sword's pivot, were it turned to the
    /// world rotation given. For placement, the parts of a whole sword count even while they are not drawn.
    static Bounds BoundsAt(const OrnakSword& sword, const Transform& frame, Quaternion rotation, bool bodyForPlacement);

    /// The same box where the sword is now, in the space of `frame`.
    static Bounds InWindow(const OrnakSword& sword, const Transform& frame, bool bodyForPlacement);

    /// Begins to prepare the bars, one in each frame. They can be bent once they are `Ready`.
    void Initialize();
    bool Ready() const { return ready; }
    int PreparedVertexCount() const;

    /// The boxes of the swords that would catch, in the window's frame. None does once the bars are broken.
    std::vector<Bounds> Catching(std::span<const Handle<OrnakSword>> swords) const;
    bool IsOversize(std::span<const Handle<OrnakSword>> swords) const { return !Catching(swords).empty(); }

    /// A blade strikes the bars at `x`, which is where they will bend.
    void Hit(float x);
    void Yield();
    void Bend(float amount);

    /// Makes the bars solid in the shape that they now have.
    void CommitCollision();

    void RestoreDamage(float savedCenter);
    void ResetRun();

    bool Broken() const { return broken; }
    float SavedCenter() const { return center; }
    float Deformation() const { return deformation; }
    int SnagCount() const { return snagCount; }

    void OnDestroy() override { ResetRun(); }

private:
    Routine PrepareMeshes();
    std::vector<Handle<MeshRenderer>> FindBars() const;

    std::vector<BendableBar> parts;
    Handle<AudioSource> contact;
    Handle<AudioSource> tear;
    float center = 0;
    float deformation = 0;
    int snagCount = 0;
    bool broken = false;
    bool ready = false;
};

}  // namespace Quorvane

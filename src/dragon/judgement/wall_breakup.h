#pragma once

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "workshop/workshop.h"

namespace Engine {
class MeshRenderer;
class RigidBody;
class Template;
}  // namespace Engine

namespace Quorvane {

/// The left wall and the furniture along it, as the debris that the tail makes of them. Every piece is made and given
/// its flight long beforehand, always the same, so that the impact itself creates nothing and can be played again.
class WallBreakup {
public:
    /// Pieces pass through each other.
    static constexpr int DebrisLayer = 8;

    /// Builds the pieces, a few in each frame. Run it once.
    Routine PrewarmBreakup(Handle<Workshop> owner);
    bool Ready() const { return breakupReady; }

    /// Swaps the scenery for the pieces, which hold their places until they are released.
    void BreakWall();

    /// Lets a few more fly, of those that are due `age` seconds after the break.
    void ReleaseShards(float age);
    void Reset();

    /// How many pieces there are to fly; 0 while the wall stands.
    int DynamicPieces() const;

    /// The object that holds them all; null until the preparation has begun.
    SceneObject* Fragments() const { return fragments.Get(); }

private:
    struct Shard {
        Handle<RigidBody> body;
        Pose home;
        float delay = 0;
        Vector3 velocity;
        Vector3 spin;
    };

    Routine PrepareWall();
    Routine PrepareFurniture(Handle<SceneObject> group);
    Routine PrepareCourses();
    Routine PrepareSplinters();
    Routine Pace(int piecesPerFrame);

    std::vector<Handle<MeshRenderer>> RenderersNamed(std::string_view name, Search search) const;
    SceneObject& AddBlock(const Template& model, std::string name, const Pose& pose, Vector3 size) const;
    void CloneShard(const MeshRenderer& source);
    bool SplitBoard(const MeshRenderer& source);
    void Launch(SceneObject& piece, float speed);

    Handle<Workshop> room;
    Handle<SceneObject> fragments;
    std::shared_ptr<Template> stone;
    std::shared_ptr<Template> timber;
    std::vector<Handle<SceneObject>> pendingHide;
    std::vector<Handle<SceneObject>> hidden;

    /// In order of their delays, once they are all there.
    std::vector<Shard> preparedShards;
    std::size_t nextShard = 0;
    int piecesMade = 0;
    bool breakupReady = false;
    Random chance{492};
};

}  // namespace Quorvane

/*
 * Builds the debris of a wall and its furnishings over many frames, then swaps it for the scenery
 * in one step. PrewarmBreakup cuts or clones the pieces under one inactive parent, and Launch
 * gives each flying piece a kinematic body, a delay and a flight. BreakWall hides the scenery and
 * shows the pieces at rest. ReleaseShards, called again and again with a growing age, frees them
 * in order of delay, and Reset puts everything back for another run.
 */
#include "dragon/judgement/wall_breakup.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "look/visual_registration.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr std::array<std::string_view, 3> kSweptGroups{"05 / FINISHED WEAPON RACK", "13 /", "06 /"};
constexpr std::array<std::string_view, 4> kBoardWords{"backboard", "tabletop", "plank", "panel"};

constexpr int kWallColumns = 10;
constexpr int kWallRows = 5;
constexpr int kSplinters = 28;
constexpr Vector3 kSplinterSize{0.06f, 0.08f, 0.16f};
constexpr float kSmallestProp = 0.1f;
constexpr float kLongestTimber = 0.55f;
constexpr int kMostTimbers = 4;

// Beyond this many, only the splinters are still added.
constexpr std::size_t kMostPieces = 96;
constexpr int kPiecesPerFrame = 8;
// What waits beyond this flies in the next frame: giving a body to the physics is dear, and the sweep must stay smooth.
constexpr double kReleaseSeconds = 0.0004;
constexpr int kPropsPerFrame = 4;

constexpr float kMasonrySpeed = 9.5f;
constexpr float kPropSpeed = 8.5f;
constexpr float kSplinterSpeed = 12;
constexpr float kMasonryDelay = 0.1f;
constexpr float kPropDelay = 0.2f;
constexpr float kDelaySpread = 0.05f;

// The name is taken by value because it is lower-cased in place. The board words are lower case,
// so "Oak Plank" matches "plank".
bool IsBoard(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(kBoardWords, [&](std::string_view word) { return name.find(word) != name.npos; });
}

// Of equal axes, the later.
int LongAxis(Vector3 size) {
    if (size.x > size.y && size.x > size.z) {
        return 0;
    }
    return size.y > size.z ? 1 : 2;
}

float Bulk(Handle<MeshRenderer> part) {
    return part->WorldBounds().Size().Length();
}

// Tests only the centre, in world coordinates, so a course that merely reaches into the opening
// stays.
bool InBreach(const MeshRenderer& course) {
    const Vector3 center = course.WorldBounds().center;
    return center.x < -2.8f && center.y > 0.5f && center.y < 2.5f;
}

std::vector<Handle<SceneObject>> SweptGroups(const Transform& room) {
    std::vector<Handle<SceneObject>> groups;
    for (const Transform* child : room.Children()) {
        if (std::ranges::any_of(kSweptGroups, [&](std::string_view name) { return child->Name().starts_with(name); })) {
            groups.emplace_back(&child->Owner());
        }
    }
    // The rack comes first, so its parts claim places under kMostPieces before the other
    // furniture. The rest keep the room's order.
    std::ranges::stable_partition(groups, [](Handle<SceneObject> group) { return group->Name() == kSweptGroups[0]; });
    return groups;
}

}  // namespace

Routine WallBreakup::PrewarmBreakup(Handle<Workshop> owner) {
    co_await NextFrame();
    room = owner;
    stone = Resources::Load<Template>("Zerur/Dragon/Masonry");
    timber = Resources::Load<Template>("Zerur/Dragon/Timber");
    fragments = &CreateObject("Third warning / simulated masonry");
    // Inactive while it fills, so that no piece shows or collides before BreakWall.
    fragments->SetActive(false);
    fragments->AddComponent<RodedVisualRegistration>();

    // Without both models there are no pieces and nothing is queued for hiding, yet breakupReady
    // still turns true, so whoever waits for it is not held up.
    if (stone && timber) {
        co_await PrepareWall();
        const std::vector<Handle<SceneObject>> groups = SweptGroups(room->GetTransform());
        for (const Handle<SceneObject> group : groups) {
            co_await PrepareFurniture(group);
        }
        co_await PrepareCourses();
        co_await PrepareSplinters();
    }
    // ReleaseShards stops at the first piece that is not yet due, so it depends on this order. The
    // sort has to follow the last Launch and precede the ready flag.
    std::ranges::stable_sort(preparedShards, {}, &Shard::delay);
    breakupReady = true;
}

// All stages share one counter, so a stage may begin partway to its next pause. With 8 pieces to a
// frame, the waits come when the count reaches 8, 16, 24 and so on.
Routine WallBreakup::Pace(int piecesPerFrame) {
    if (++piecesMade % piecesPerFrame == 0) {
        co_await NextFrame();
    }
}

std::vector<Handle<MeshRenderer>> WallBreakup::RenderersNamed(std::string_view name, Search search) const {
    std::vector<Handle<MeshRenderer>> found;
    room->Owner().ForEachComponentInChildren<MeshRenderer>(search, [&](MeshRenderer& renderer) {
        if (renderer.Name() == name) {
            found.emplace_back(&renderer);
        }
    });
    return found;
}

Routine WallBreakup::PrepareWall() {
    const std::vector<Handle<MeshRenderer>> walls = RenderersNamed("Left wall", Search::IncludeInactive);
    if (walls.empty()) {
        co_return;
    }
    const Bounds wall = walls.front()->WorldBounds();
    // A block keeps the wall's full extent in x; only height and length are divided. A wall 3 high
    // and 5 long gives blocks 0.6 high and 0.5 long.
    const Vector3 size = Scale(wall.Size(), {1, 1.0f / kWallRows, 1.0f / kWallColumns});
    pendingHide.emplace_back(&walls.front()->Owner());
    for (int column = 0; column < kWallColumns; ++column) {
        for (int row = 0; row < kWallRows; ++row) {
            // The bottom and top rows stay put. Of the 50 blocks, the 30 in the middle rows are
            // launched and the other 20 never enter preparedShards.
            const bool stands = row == 0 || row == kWallRows - 1;
            const Vector3 cell{0, static_cast<float>(row), static_cast<float>(column)};
            SceneObject& block = AddBlock(*stone, stands ? "Standing wall remnant" : "Broken masonry",
                                          {wall.Min() + size / 2 + Scale(size, cell), {}}, size);
            if (!stands) {
                Launch(block, kMasonrySpeed);
            }
            co_await Pace(kPiecesPerFrame);
        }
    }
}

Routine WallBreakup::PrepareFurniture(Handle<SceneObject> group) {
    if (!group) {
        co_return;
    }
    // Handles, because the loop below waits between parts and one may be destroyed meanwhile.
    std::vector<Handle<MeshRenderer>> parts;
    group->ForEachComponentInChildren<MeshRenderer>(Search::ActiveOnly, [&](MeshRenderer& part) {
        if (part.mesh && Bulk(&part) >= kSmallestProp) {
            parts.emplace_back(&part);
        }
    });
    // Largest first, so that when kMostPieces is reached it is the smaller parts that go without a
    // piece.
    std::ranges::stable_sort(parts, std::greater(), Bulk);
    for (const Handle<MeshRenderer> part : parts) {
        if (part) {
            CloneShard(*part);
            co_await Pace(kPropsPerFrame);
        }
    }
    // The whole group disappears at the break, including parts that were too small or too late to
    // get a piece.
    pendingHide.push_back(group);
}

Routine WallBreakup::PrepareCourses() {
    const std::vector<Handle<MeshRenderer>> courses = RenderersNamed("Side brick course", Search::ActiveOnly);
    int count = 0;
    for (const Handle<MeshRenderer> course : courses) {
        if (course && InBreach(*course)) {
            // The first, fourth, seventh and so on become pieces, but every course in the breach
            // is hidden.
            if (count++ % 3 == 0) {
                CloneShard(*course);
            }
            pendingHide.emplace_back(&course->Owner());
            co_await Pace(kPiecesPerFrame);
        }
    }
}

Routine WallBreakup::PrepareSplinters() {
    for (int i = 0; i < kSplinters; ++i) {
        const Vector3 position{-2.9f, chance.Range(0.7f, 2.5f), chance.Range(-2.1f, 2.7f)};
        const Vector3 size = kSplinterSize * chance.Range(0.7f, 1.7f);
        Launch(AddBlock(*stone, "Masonry splinter", {position, {}}, size), kSplinterSpeed);
        co_await Pace(kPiecesPerFrame);
    }
}

// The models fill a unit cube, and have its collider.
SceneObject& WallBreakup::AddBlock(const Template& model, std::string name, const Pose& pose, Vector3 size) const {
    SceneObject& block = Instantiate(model, pose, &fragments->GetTransform());
    block.SetName(std::move(name));
    // Size can serve as the local scale only while the fragments object itself stays unscaled.
    block.GetTransform().SetLocalScale(size);
    return block;
}

void WallBreakup::CloneShard(const MeshRenderer& source) {
    // SplitBoard is asked last because it has already added the timbers when it returns true. The
    // tests before it also ensure that it gets a mesh.
    if (!source.Enabled() || source.forcedOff || !source.mesh || preparedShards.size() >= kMostPieces ||
        SplitBoard(source)) {
        return;
    }
    MeshRenderer& prop =
        CreateMeshObject("Swept prop / " + source.Name(), source.mesh, nullptr, &fragments->GetTransform());
    prop.materials = source.materials;
    prop.GetTransform().SetPose(source.GetTransform().GetPose());
    prop.GetTransform().SetLocalScale(source.GetTransform().WorldScale());
    prop.Owner().AddComponent<BoxCollider>().SetBox(source.mesh->LocalBounds());
    Launch(prop.Owner(), kPropSpeed);
}

// False for what is no board, or too short to break.
bool WallBreakup::SplitBoard(const MeshRenderer& source) {
    const Transform& frame = source.GetTransform();
    const Bounds board = source.mesh->LocalBounds();
    // A mirrored part has a negative scale, but its length must still come out positive.
    const Vector3 worldSize = Scale(board.Size(), Abs(frame.WorldScale()));
    const int axis = LongAxis(worldSize);
    // A board 1.2 long gives 3 timbers of 0.4. One 3 long would need 6, and is held to 4 of 0.75.
    const int count = std::min(CeilToInt(worldSize[axis] / kLongestTimber), kMostTimbers);
    if (count < 2 || !IsBoard(source.Name())) {
        return false;
    }
    Vector3 size = board.Size();
    size[axis] /= static_cast<float>(count);
    // The limit is tested for each timber, so the last board before it may be cut only in part.
    for (int i = 0; i < count && preparedShards.size() < kMostPieces; ++i) {
        Vector3 center = board.center;
        // Each centre lies half a share past the timber's start. A board from -0.6 to 0.6 in three
        // parts has them at -0.4, 0 and 0.4.
        center[axis] = board.Min()[axis] + (static_cast<float>(i) + 0.5f) * size[axis];
        Launch(AddBlock(*timber, "Split timber / " + source.Name(), {frame.PointToWorld(center), frame.Rotation()},
                        Scale(frame.WorldScale(), size)),
               kPropSpeed);
    }
    return true;
}

void WallBreakup::Launch(SceneObject& piece, float speed) {
    piece.SetLayer(DebrisLayer);
    // The player is exempt from the debris, so flying pieces neither push him nor block his way.
    piece.ForEachComponent<Collider>([&](const Collider& collider) { room->player->Body().IgnoreCollision(collider); });

    auto& body = piece.AddComponent<RigidBody>();
    // Kinematic until its release, so that gravity and contacts leave the piece in its place.
    body.SetKinematic(true);
    body.mass = 2;
    body.linearDamping = 0.55f;
    body.angularDamping = 0.9f;
    body.maxAngularVelocity = 9;
    body.excludedLayers = 1U << DebrisLayer;
    // Props fly after 0.2 to 0.25 seconds, masonry and splinters after 0.1 to 0.15. Braced values
    // are evaluated from left to right, so the draws keep a fixed order; adding or moving one
    // changes the flight of every later piece.
    preparedShards.push_back(
        {.body = &body,
         .home = piece.GetTransform().GetPose(),
         .delay = (speed < kMasonrySpeed ? kPropDelay : kMasonryDelay) + chance.Range(0, kDelaySpread),
         .velocity = {speed + chance.Range(0, 2), chance.Range(1, 4), chance.Range(-2, 2)},
         .spin = {chance.Range(0, 4), chance.Range(0, 6), chance.Range(0, 5)}});
}

void WallBreakup::BreakWall() {
    for (const Handle<SceneObject> object : pendingHide) {
        // Only objects that are active now are noted, so Reset does not switch on something that
        // was already off.
        if (object && object->ActiveSelf()) {
            hidden.push_back(object);
            object->SetActive(false);
        }
    }
    if (fragments) {
        fragments->SetActive(true);
    }
}

int WallBreakup::DynamicPieces() const {
    return fragments && fragments->ActiveSelf() ? static_cast<int>(preparedShards.size()) : 0;
}

// Frees at most 8 pieces in a call. The clock is read after a piece, so one that is due always
// goes, however slow the frame.
void WallBreakup::ReleaseShards(float age) {
    const double began = Time::WallSeconds();
    const std::size_t end = std::min(nextShard + kPiecesPerFrame, preparedShards.size());
    while (nextShard < end && preparedShards[nextShard].delay <= age) {
        if (const Shard& shard = preparedShards[nextShard]; shard.body) {
            shard.body->SetKinematic(false);
            shard.body->SetVelocity(shard.velocity);
            shard.body->SetAngularVelocity(shard.spin);
        }
        // The index moves on even when the body is gone, or the queue would stall there.
        ++nextShard;
        if (Time::WallSeconds() - began >= kReleaseSeconds) {
            break;
        }
    }
}

void WallBreakup::Reset() {
    for (const Handle<SceneObject> object : std::exchange(hidden, {})) {
        if (object) {
            object->SetActive(true);
        }
    }
    if (fragments) {
        fragments->SetActive(false);
    }
    // Only the first nextShard pieces have been let go, so only they need to go home. The exchange
    // also rewinds the queue for the next break.
    for (const Shard& shard : std::span(preparedShards).first(std::exchange(nextShard, 0))) {
        if (shard.body) {
            shard.body->SetKinematic(true);
            shard.body->GetTransform().SetPose(shard.home);
        }
    }
}

}  // namespace Quorvane

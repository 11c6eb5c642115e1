/*
 * Works out once where a struck player's head can land, then moves the camera there as a function
 * of the time since the blow. Landing casts spheres along the throw at several heights and then a
 * ray down to find the resting place, skipping the objects that are passed as transient.
 * WoundOverlay keeps its own clock and draws over the screen.
 */
#include "dragon/judgement/player_fall.h"

#include "dragon/motion.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr float kKnockDistance = 1.05f;
constexpr float kHeadRadius = 0.18f;
constexpr float kWallClearance = 0.12f;
// Heads this far apart, down from the eye, sweep all the heights that a falling body passes through.
constexpr float kBodyStep = 0.3f;
constexpr float kLyingEyeHeight = 0.22f;
constexpr float kLowestEye = 0.24f;
constexpr float kFloorClearance = 0.19f;
constexpr float kFallSeconds = 0.94f;
constexpr float kFallArc = 0.2f;
constexpr Vector3 kLyingTurn{16, 13, 76};

constexpr int kVignetteSize = 128;
constexpr Color kVignetteColor{0.32f, 0.008f, 0.004f};
constexpr Color kFlashColor{0.58f, 0.018f, 0.009f};
constexpr float kClosingInSeconds = 2.4f;

// The hits are in order of distance.
const RayHit* FirstLasting(const std::vector<RayHit>& hits, std::span<const SceneObject* const> transient) {
    // Null entries among the transient objects are skipped. The result points into the hit list,
    // so it must be used before that list is filled again.
    const auto lasting = std::ranges::find_if(hits, [&](const RayHit& hit) {
        return std::ranges::none_of(transient, [&](const SceneObject* object) {
            return object && hit.collider->GetTransform().IsUnder(&object->GetTransform());
        });
    });
    return lasting == hits.end() ? nullptr : &*lasting;
}

// How far a head can be knocked along the ray before it comes too near a solid.
float Reach(const Ray& knock, float distance, std::span<const SceneObject* const> transient,
            std::vector<RayHit>& hits) {
    Physics::SphereCastAll(knock, kHeadRadius, distance, hits);
    const RayHit* solid = FirstLasting(hits, transient);
    // A solid at 0.5 leaves a reach of 0.38, and one nearer than the clearance leaves 0.
    return solid ? std::max(0.0f, solid->distance - kWallClearance) : distance;
}

// The head goes down all the way from the eye to the floor as it is thrown, so all that stands in its way at any
// height stops it: a ledge or a table top below the eye would otherwise have it land on top or inside.
float Travel(const Ray& knock, float lyingHeight, std::span<const SceneObject* const> transient) {
    std::vector<RayHit> hits;
    float travel = Reach(knock, kKnockDistance, transient, hits);
    const Vector3 level{knock.direction.x, 0, knock.direction.z};
    // The lower casts run level while the throw may be tilted, so lengths are converted by this
    // share. With 0.8, a travel of 1.05 is 0.84 on the level, and a level reach of 0.4 cuts the
    // travel to 0.5.
    const float levelShare = level.Length();
    if (levelShare <= 0) {
        return travel;
    }
    // From an eye at 1.6 over a floor at 0, the heads are at 1.3, 1.0, 0.7, 0.4 and last 0.24. The
    // step is less than a head's width of 0.36, so no gap is left between them. Travel can only
    // shrink.
    for (float height = knock.origin.y - kBodyStep; travel > 0; height -= kBodyStep) {
        const Ray low{{knock.origin.x, std::max(height, lyingHeight), knock.origin.z}, level / levelShare};
        travel = std::min(travel, Reach(low, travel * levelShare, transient, hits) / levelShare);
        if (height <= lyingHeight) {
            break;
        }
    }
    return travel;
}

Vector3 Landing(const Pose& start, float floor, std::span<const SceneObject* const> transient) {
    std::vector<RayHit> hits;
    // The throw goes mainly to the world's right, with the sweep. The look direction adds too
    // little to turn it back.
    const Ray knock{start.position, (kRight + 0.12f * (start.rotation * kForward)).Normalized()};
    Vector3 end = knock.At(Travel(knock, std::max(floor + kLyingEyeHeight, kLowestEye), transient));

    // A floor at 0 gives 0.24, and one at 0.5 gives 0.72.
    end.y = std::max(floor + kLyingEyeHeight, kLowestEye);
    // Looks down from the old eye height for a surface above the planned landing. One at 0.3 lifts
    // the eye to 0.49.
    Physics::RaycastAll({{end.x, start.position.y, end.z}, -kUp}, start.position.y - end.y, hits);
    if (const RayHit* below = FirstLasting(hits, transient)) {
        end.y = std::max(end.y, below->point.y + kFloorClearance);
    }
    return end;
}

Color VignettePixel(int x, int y) {
    constexpr float kMiddle = (kVignetteSize - 1) / 2.0f;
    // Measured in half widths: 1 at the middle of an edge and about 1.41 in a corner, so the
    // corners are the darkest.
    const float radius = Distance(Vector2{static_cast<float>(x), static_cast<float>(y)}, {kMiddle, kMiddle}) / kMiddle;
    return kVignetteColor.WithAlpha(SmoothStep(InverseLerp(0.25f, 1.18f, radius)));
}

}  // namespace

PlayerFall::PlayerFall(Workshop& room, std::vector<const SceneObject*> transient, float restingFov)
    : view(room.view), start(view->GetTransform().GetPose()), restingFov(restingFov) {
    // Without this the casts, which start inside the player, could be stopped by the player's own
    // collider.
    transient.push_back(&room.player->Owner());
    // The player's yaw is added to the lying turn, so the head falls relative to where it was
    // facing: a yaw of 90 gives 103.
    end = {Landing(start, room.player->GetTransform().Position().y, transient),
           Quaternion::Euler(kLyingTurn + kUp * start.rotation.EulerAngles().y)};
}

void PlayerFall::Show(float age) const {
    const float progress = Clamp01(age / kFallSeconds);
    const float lying = std::max(age - kFallSeconds, 0.0f);
    // Zero until the fall is over, then a quickly fading bounce that peaks near 0.008.
    const float bounce = 0.018f * std::sin(28 * lying) * std::exp(-18 * lying);

    Pose pose = Lerp(start, end, SmoothStep(progress));
    // The sideways motion follows its own curve, while height and rotation follow the smooth step,
    // with an arc added to the height.
    const Vector3 thrown = Lerp(start.position, end.position, Lunge(progress));
    pose.position = {thrown.x, pose.position.y + kFallArc * Arch(progress) + bounce, thrown.z};
    view->GetTransform().SetPose(pose);
    view->fieldOfView = restingFov + 5 * std::exp(-9 * age);
}

WoundOverlay::WoundOverlay() : deathVignette(Texture::Generate(kVignetteSize, kVignetteSize, VignettePixel)) {
    deathVignette->name = "Lethal wound / dark red peripheral vision";
}

void WoundOverlay::Wound() {
    woundedAt = Time::Now();
}

void WoundOverlay::Draw() const {
    if (woundedAt) {
        const float age = Time::Now() - *woundedAt;
        // The flash fades within about half a second, while the vignette over it keeps growing
        // stronger.
        Gui::Fill(Gui::ScreenRect(), kFlashColor.WithAlpha(0.19f * std::exp(-6 * age)));
        Gui::DrawTexture(Gui::ScreenRect(), deathVignette,
                         kWhite.WithAlpha(Lerp(0.38f, 0.88f, age / kClosingInSeconds)));
    }
}

}  // namespace Quorvane

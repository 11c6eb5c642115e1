/*
 * Turns three amounts into absolute local rotations for the wrist, fingers and tips, so a pose
 * replaces the last one and nothing accumulates.
 */
#include "dragon/body/dragon_hand.h"

namespace Quorvane {
namespace {

// Each finger closes a little after the one before it.
constexpr float kCurlRate = 1.45f;
constexpr float kCurlLag = 0.17f;

void Bend(Handle<Transform> joint, Vector3 degrees) {
    if (joint) {
        joint->SetLocalRotation(Quaternion::Euler(degrees));
    }
}

}  // namespace

void RodedDragonHand::Pose(float reach, float grip, float pull) const {
    Bend(wrist, {2 * grip - 1.5f * reach, 14 * grip - 12 * reach, grip - 1.5f * reach});
    // Four fingers give 1.5 and spreads of -1.5, -0.5, 0.5 and 1.5, which fan them evenly to both
    // sides.
    const float middle = (static_cast<float>(fingers.size()) - 1) / 2;
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        const float spread = static_cast<float>(i) - middle;
        // At a grip of 0.5 the first finger's input is 0.725, the third's 0.385.
        const float curl = SmoothStep(kCurlRate * grip - kCurlLag * static_cast<float>(i));
        Bend(fingers[i], {1.5f * pull + 8 * reach - 6 * curl, spread * (5 * reach - 3 * curl), 0});
        if (i < tips.size()) {
            Bend(tips[i], {2 * pull + 2 * reach - 5 * curl, 0, curl * spread});
        }
    }
}

}  // namespace Quorvane

/*
 * Places the claw and the taken swords for a given progress or distance. Every pose is worked out
 * afresh from the contact point and from the poses that Take stored, so nothing builds up between
 * frames. Take has to come before Snatch or Drag, as swords not yet taken stay where they are.
 */
#include "dragon/tribute/haul.h"

#include "dragon/body/dragon_hand.h"
#include "dragon/motion.h"
#include "engine/scene/scene_object.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr Vector3 kLurking{0.12f, -0.006f, 1.65f};
constexpr Vector3 kReachSwing{0.065f, 0.012f, 0};
constexpr Vector3 kSnatchSwing{0.055f, 0.012f, 0};
constexpr float kRattleHop = 0.003f;
constexpr float kRattleDegrees = 2;
constexpr float kLiftPerDegree = 0.0025f;

}  // namespace

Haul::Haul(Handle<Transform> claw, Vector3 contact)
    : claw(claw), hand(claw ? claw->Owner().GetComponent<RodedDragonHand>() : nullptr), contact(contact) {}

void Haul::PoseClaw(Vector3 position, float reach, float grip, float pull) const {
    if (claw) {
        claw->SetLocalPosition(position);
        claw->Owner().SetActive(true);
    }
    if (hand) {
        hand->Pose(reach, grip, pull);
    }
}

void Haul::Reach(float progress) const {
    const float reach = Lunge(progress);
    PoseClaw(Lerp(kLurking, contact, reach) + kReachSwing * Arch(reach), reach, 0, 0);
}

void Haul::Grip(float progress) const {
    PoseClaw(contact, 1, progress, 0);
}

void Haul::Take(std::span<const Handle<OrnakSword>> swords, Transform& window) {
    for (const Handle<OrnakSword> sword : swords) {
        if (sword) {
            Transform& body = sword->GetTransform();
            // Reparenting first makes LocalPose a pose in the window's frame, in which the offsets
            // are applied later.
            body.SetParent(&window);
            taken.push_back({&body, body.LocalPose()});
        }
    }
}

void Haul::Snatch(float progress) const {
    // Squared, so the haul starts slowly: halfway through the time it is a quarter of the way out,
    // about 0.51 of 2.05.
    const float pull = progress * progress;
    const float rattle = Arch(progress) * std::exp(-5 * progress);
    const Vector3 offset = kSnatchSwing * Arch(pull) + kForward * kOutOfSight * pull;
    PoseClaw(contact + offset, 1, 1, pull);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (const auto& [sword, start] = taken[i]; sword) {
            // The index sets the hop to 0, 1 or 2 times kRattleHop and alternates the turn, so
            // neighbours move differently.
            const Vector3 hop = kUp * kRattleHop * static_cast<float>(i % 3) * rattle;
            const float turn = (i % 2 == 0 ? kRattleDegrees : -kRattleDegrees) * rattle;
            sword->SetLocalPose({start.position + offset + hop, start.rotation * Quaternion::Euler(0, turn, 0)});
        }
    }
}

void Haul::Drag(float distance, float tilt, float grip) const {
    const Vector3 offset{0, kLiftPerDegree * std::max(tilt, 0.0f), distance};
    PoseClaw(contact + offset, 1, grip, Clamp01(distance / 2));
    for (const auto& [sword, start] : taken) {
        if (sword) {
            // Multiplied from the left, the twist turns about the window's axes; the rattle in
            // Snatch turns about the sword's own.
            sword->SetLocalPose({start.position + offset, Quaternion::Euler(0, 0.35f * tilt, -tilt) * start.rotation});
        }
    }
}

// The objects are only switched off: the swords stay under the window and in the list.
void Haul::Hide() const {
    for (const auto& [sword, start] : taken) {
        if (sword) {
            sword->Owner().SetActive(false);
        }
    }
    if (claw) {
        claw->Owner().SetActive(false);
    }
    if (hand) {
        hand->Rest();
    }
}

}  // namespace Quorvane

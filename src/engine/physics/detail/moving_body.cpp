/*
 * Carries a rigid body's state between the game and Bullet. `Pull` takes in the geometries, pose
 * and velocities that the game has set, and builds the Bullet body on its first call, so the
 * stepping methods must come after it. `Push` writes back a pose blended between the start and end
 * of the last step. Bullet's pose is that of the mass frame, so the compound's frame is applied on
 * the way in and undone on the way out.
 */
#include "engine/physics/detail/moving_body.h"

#include <utility>

#include "engine/physics/detail/bullet_maths.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/scene/scene_object.h"

namespace Engine::Detail {
namespace {

// Bullet takes a body of zero mass for a static one, so the mass is kept above that.
constexpr float kLeastMass = 0.001f;
constexpr double kRestingSpeed = 0.03;
constexpr double kRestingSpin = 0.15;

// Bullet wants the share of the speed that is lost in a second.
double LossPerSecond(float rate) {
    return ApproachFactor(rate, 1);
}

}  // namespace

MovingBody::~MovingBody() {
    if (body) {
        world.Remove(*body);
    }
}

void MovingBody::Pull() {
    const Pose pose = owner.GetTransform().GetPose();
    const btTransform origin = ToBullet(pose);
    // A rebuild also takes over the pose and velocities, so a teleport is needed just when the
    // solid still matches.
    if (!compound || !compound->Matches(geometries, origin)) {
        Rebuild(origin);
    } else if (pose.position != shown.position || pose.rotation != shown.rotation) {
        Teleport(origin);
    }
    if (owner.velocityWasSet) {
        PullVelocities();
    }
    shown = pose;
    geometries.clear();
}

int MovingBody::PiecesNeeded(double seconds) const {
    if (!owner.continuous) {
        return 1;
    }
    // Speed plus spin times reach is the most that any point of the solid can move at. At 10
    // without spin, for 0.02 seconds and a thickness of 0.03, 0.2 / 0.03 gives 7 pieces. A body
    // that is still gives 0.
    const double speed = body->getLinearVelocity().length() + body->getAngularVelocity().length() * compound->Reach();
    return CeilToInt(speed * seconds / compound->Thickness());
}

void MovingBody::BeginPiece() {
    // Kept from before the solver runs, since a contact changes the velocity that `NoteContact`
    // has to report.
    approach = body->getLinearVelocity();
    const double spin = body->getAngularVelocity().length();
    if (spin > owner.maxAngularVelocity) {
        body->setAngularVelocity(body->getAngularVelocity() * (owner.maxAngularVelocity / spin));
    }
}

void MovingBody::NoteContact(const btVector3& point, const MovingBody* other) {
    const float speed = FromBullet(other ? approach - other->approach : approach).Length();
    if (!hardest || speed > hardest->relativeSpeed) {
        hardest = Collision{FromBullet(point), speed};
    }
}

std::optional<Collision> MovingBody::TakeCollision() {
    return std::exchange(hardest, std::nullopt);
}

void MovingBody::Push(float progress) {
    const bool atRest = !IsAwake();
    // The first call at rest still writes the final pose and zero velocities. Later ones leave the
    // transform alone until the body wakes.
    if (std::exchange(shownAtRest, atRest) && atRest) {
        return;
    }
    const btTransform toOrigin = compound->MassFrame().inverse();
    const Pose latest = FromBullet(body->getWorldTransform() * toOrigin);
    owner.GetTransform().SetPose(atRest ? latest : Lerp(FromBullet(previous * toOrigin), latest, progress));
    // Read back rather than copied, so that rounding in the transform does not look like a move by
    // the game in the next `Pull`.
    shown = owner.GetTransform().GetPose();
    owner.velocity = atRest ? Vector3{} : FromBullet(body->getLinearVelocity());
    owner.angularVelocity = atRest ? Vector3{} : FromBullet(body->getAngularVelocity());
}

void MovingBody::Rebuild(const btTransform& origin) {
    // The world still points to the old body and its shape, so it must let go before both are
    // replaced.
    if (body) {
        world.Remove(*body);
    }
    compound.emplace(geometries, origin);
    const double mass = std::max(owner.mass, kLeastMass);
    body.emplace(mass, nullptr, &compound->Shape(), compound->InertiaPerMass() * mass);
    previous = origin * compound->MassFrame();
    body->setCenterOfMassTransform(previous);
    body->setDamping(LossPerSecond(owner.linearDamping), LossPerSecond(owner.angularDamping));
    body->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    body->setUserPointer(this);
    world.Add(*body, owner.Owner().Layer(), owner.excludedLayers);
    PullVelocities();
}

void MovingBody::Teleport(const btTransform& origin) {
    // Moving the start of the step as well keeps `Push` from blending across the jump.
    previous = origin * compound->MassFrame();
    world.Move(*body, previous);
    body->setCenterOfMassTransform(previous);
}

void MovingBody::PullVelocities() {
    owner.velocityWasSet = false;
    body->setLinearVelocity(ToBullet(owner.velocity));
    body->setAngularVelocity(ToBullet(owner.angularVelocity));
    body->activate();
}

}  // namespace Engine::Detail

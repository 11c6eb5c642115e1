/*
 * Keeps the list of active colliders and fits each one's geometry when it is asked for.
 * GetGeometry is the way in: it compares the transform and the form with those last fitted, and
 * calls the subclass's Fit if either has changed. Bounds and closest points go through it and so
 * follow every such change.
 */
#include "engine/physics/collider.h"

#include <vector>

#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/obstacle.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::vector<Collider*> activeColliders;

RigidBody* NearestEnabledBody(const Transform* from) {
    // Starts at the object itself and passes over disabled bodies, so one further up can be found.
    for (; from; from = from->Parent()) {
        RigidBody* body = from->Owner().GetComponent<RigidBody>();
        if (body && body->ActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

}  // namespace

Collider::Collider() : geometry(std::make_unique<Detail::Geometry>()) {}

Collider::~Collider() = default;

std::span<Collider* const> Collider::Active() {
    return activeColliders;
}

RigidBody* Collider::Body() const {
    return static_cast<RigidBody*>(body.Get());
}

Bounds Collider::WorldBounds() const {
    return GetGeometry().WorldBounds();
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return GetGeometry().ClosestPoint(point);
}

const Detail::Geometry& Collider::GetGeometry() const {
    const std::uint32_t revision = GetTransform().Revision();
    const Form form = CurrentForm();
    // Fitting is put off until here, so many changes between two queries cost one fit. A const
    // call can therefore still rewrite the geometry.
    if (revision != fittedRevision || form != fittedForm) {
        fittedRevision = revision;
        fittedForm = form;
        Fit(*geometry);
    }
    return *geometry;
}

void Collider::OnEnable() {
    activeColliders.push_back(this);
    FindBody();
}

void Collider::OnDisable() {
    // Keeps the others in the order in which they were enabled.
    std::erase(activeColliders, this);
    obstacle.reset();
}

void Collider::FindBody() {
    body = NearestEnabledBody(&GetTransform());
}

void BoxCollider::Fit(Detail::Geometry& target) const {
    const Transform& transform = GetTransform();
    // The scale goes into the size, as the placing takes only position and rotation. A width of 2
    // at scale 3 becomes 6.
    target.SetBox(Scale(size, transform.WorldScale()));
    target.Place({transform.PointToWorld(center), transform.Rotation()});
}

void MeshCollider::OnCreate() {
    // A mesh that was set beforehand is kept.
    if (const MeshRenderer* shown = Owner().GetComponent<MeshRenderer>(); shown && !mesh) {
        mesh = shown->mesh;
    }
}

Collider::Form MeshCollider::CurrentForm() const {
    return {.meshVersion = mesh ? mesh->Version() : 0};
}

void MeshCollider::Fit(Detail::Geometry& target) const {
    const Vector3 scale = GetTransform().WorldScale();
    const std::uint64_t version = CurrentForm().meshVersion;
    // The scale is baked into the triangles, so they are rebuilt only for a new scale or mesh
    // version. Moving or turning needs just the Place below.
    if (version != bakedVersion || !SamePosition(scale, bakedScale)) {
        bakedVersion = version;
        bakedScale = scale;
        target.SetTriangles(mesh ? mesh->Data() : MeshData{}, scale);
    }
    target.Place(GetTransform().GetPose());
}

}  // namespace Engine

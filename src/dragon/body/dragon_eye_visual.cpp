/*
 * Poses a modelled eye from an EyeLook and passes the same look to its shaders. The first Apply
 * that finds an iris, pupil or eyeball root records the rest poses, and every later pose is
 * computed from those rather than from the previous frame, so movement does not add up. The last
 * look is kept, and OnEnable and LateUpdate apply it again. OnDisable puts the parts back at rest.
 */
#include "dragon/body/dragon_eye_visual.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr float kNarrowestPupil = 0.25f;
constexpr float kWidestPupil = 1.5f;
constexpr float kFlattestLid = 0.02f;
constexpr float kTallestClosedLid = 0.25f;
constexpr float kLeastHalfExtent = 0.001f;

Vector3 CenterOfMeshes(const Transform& part) {
    std::optional<Bounds> total;
    part.Owner().ForEachComponentInChildren<MeshRenderer>(Search::IncludeInactive, [&](const MeshRenderer& renderer) {
        if (renderer.mesh) {
            Include(total, renderer.LocalBounds().Transformed(part.WorldToLocal() * renderer.DrawMatrix()));
        }
    });
    return total.value_or(Bounds{}).center;
}

}  // namespace

void DorezoDragonEyeVisual::RestPose::Place(Vector3 offset, Vector3 stretch) const {
    if (target) {
        // Scaling happens about the part's origin, so this shift keeps the pivot still. With a
        // pivot at 0.5, a scale of 2 and a stretch of 0.25, the pivot would land at 0.25 instead
        // of 1, and the shift adds the missing 0.75.
        const Vector3 aboutPivot = pose.rotation * Scale(kUnitScale - stretch, Scale(pivot, scale));
        target->SetLocalPose({pose.position + offset + aboutPivot, pose.rotation});
        target->SetLocalScale(Scale(scale, stretch));
    }
}

bool DorezoDragonEyeVisual::Initialize() {
    // Lids alone are not enough to start. Until one of the three roots is set, each Apply tries
    // again.
    if (initialized || !(irisRoot || pupilRoot || eyeballRoot)) {
        return initialized;
    }
    if (irisRoot) {
        // The iris needs no pivot, since Apply always moves it with a stretch of 1.
        iris = {irisRoot, irisRoot->LocalPose(), irisRoot->LocalScale(), {}};
    }
    if (pupilRoot) {
        pupil = {pupilRoot, pupilRoot->LocalPose(), pupilRoot->LocalScale(), CenterOfMeshes(*pupilRoot)};
    }
    upper = CaptureLid(upperLidRoot);
    lower = CaptureLid(lowerLidRoot);
    if (eyeRenderers.empty()) {
        CollectRenderers();
    }
    initialized = true;
    return true;
}

DorezoDragonEyeVisual::RestPose DorezoDragonEyeVisual::CaptureLid(Handle<Transform> lid) const {
    if (!lid) {
        return {};
    }
    // The pivot is the centre of the opening in the lid's own space, so both lids squeeze towards
    // that point.
    return {lid, lid->LocalPose(), lid->LocalScale(), lid->PointToLocal(GetTransform().PointToWorld(apertureCenter))};
}

void DorezoDragonEyeVisual::CollectRenderers() {
    for (const Handle<Transform> root : {eyeballRoot, irisRoot, pupilRoot}) {
        if (!root) {
            continue;
        }
        root->Owner().ForEachComponentInChildren<Renderer>(Search::IncludeInactive, [&](Renderer& renderer) {
            // A pupil nested under the iris would be found twice, so a renderer already in the
            // list is skipped.
            if (std::ranges::find(eyeRenderers, Handle(&renderer)) == eyeRenderers.end()) {
                eyeRenderers.emplace_back(&renderer);
            }
        });
    }
}

int DorezoDragonEyeVisual::TriangleCount() const {
    double indices = 0;
    Owner().ForEachComponentInChildren<MeshRenderer>(Search::IncludeInactive, [&](const MeshRenderer& renderer) {
        for (std::size_t i = 0; renderer.mesh && i < renderer.mesh->SubmeshCount(); ++i) {
            indices += renderer.mesh->SubmeshRange(i).count;
        }
    });
    return TruncateToInt(indices / 3);
}

void DorezoDragonEyeVisual::Apply(const EyeLook& wanted) {
    // Stored before the check, so a look that arrives too early is shown once the roots are there.
    look = {wanted.gaze, wanted.pupilWidth, Clamp01(wanted.rage), Clamp01(wanted.open)};
    if (!Initialize()) {
        return;
    }
    const Vector3 offset = Vector3{look.gaze.x, look.gaze.y, 0} * gazeUnits;
    Move(iris, offset, 1);
    // The fully angry pupil of 0.023 against the calm 0.045 gives about 0.51 of the modelled
    // width, within the limits.
    Move(pupil, offset, Clamp(look.pupilWidth / EyeLook::kCalmPupil, kNarrowestPupil, kWidestPupil));
    MoveLid(upper);
    MoveLid(lower);
    SetShaderValues();
}

void DorezoDragonEyeVisual::Move(const RestPose& part, Vector3 offsetInEye, float horizontalScale) const {
    const Vector3 offset = GetTransform().VectorToWorld(offsetInEye);
    const Transform* parent = part.target ? part.target->Parent() : nullptr;
    // A local position is measured in the parent's space, so the offset goes from the eye to the
    // world and then into the parent.
    part.Place(parent ? parent->VectorToLocal(offset) : offset, {horizontalScale, 1, 1});
}

void DorezoDragonEyeVisual::MoveLid(const RestPose& lid) const {
    // With the default closed scale of 0.075, a half-open eye has lids at 0.5375 of their height,
    // and a fully open one has them as modelled.
    lid.Place({}, {1, Lerp(Clamp(closedLidVerticalScale, kFlattestLid, kTallestClosedLid), 1, look.open), 1});
}

void DorezoDragonEyeVisual::SetShaderValues() const {
    const Matrix4 worldToLocal = GetTransform().WorldToLocal();
    const Vector4 halfExtents{std::max(kLeastHalfExtent, apertureHalfExtents.x),
                              std::max(kLeastHalfExtent, apertureHalfExtents.y), 0, 0};
    for (const Handle<Renderer> renderer : eyeRenderers) {
        if (renderer) {
            PropertyBlock& values = renderer->Properties();
            // Sent with every Apply because the matrix changes whenever the eye moves.
            values.SetMatrix("_EyeWorldToLocal", worldToLocal);
            values.SetVector("_EyeCenter", apertureCenter, 0);
            values.SetVector("_EyeHalfExtents", halfExtents);
            values.SetFloat("_Open", look.open);
            values.SetFloat("_Rage", look.rage);
        }
    }
}

void DorezoDragonEyeVisual::OnDisable() {
    // Restoring the rest pose matters because the next Initialize records whatever pose it finds.
    // Without it, a slid iris or a squeezed lid would become the new rest.
    if (std::exchange(initialized, false)) {
        for (const RestPose* part : {&iris, &pupil, &upper, &lower}) {
            part->Place({}, kUnitScale);
        }
    }
}

}  // namespace Quorvane

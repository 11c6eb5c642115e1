/*
 * Samples the sweep of the parts that a model's rigs turn, by handing a visitor each active mesh
 * under them at evenly spaced angles, with the matrix that takes the mesh into the model's space.
 * Nothing in the scene is moved.
 */
#include "sword/form/form_rig.h"

#include "engine/scene/scene_object.h"

namespace Quorvane {

void ForEachTurnedMesh(const Transform& model, int steps,
                       const std::function<void(const MeshRenderer&, const Matrix4&)>& visit) {
    std::vector<TurningPart> turning;
    model.Owner().ForEachComponent<FormRig>([&](const FormRig& rig) { rig.ListTurningParts(turning); });
    for (const TurningPart& turned : turning) {
        const Matrix4 partToModel = model.WorldToLocal() * turned.part->LocalToWorld();
        const Matrix4 worldToPart = turned.part->WorldToLocal();
        turned.part->Owner().ForEachComponentInChildren<MeshRenderer>(
            Search::ActiveOnly, [&](const MeshRenderer& mesh) {
                if (!mesh.mesh) {
                    return;
                }
                const Matrix4 meshToPart = worldToPart * mesh.GetTransform().LocalToWorld();
                for (int step = 0; step < steps; ++step) {
                    // Four steps give 0, 90, 180 and 270 degrees; 360 is left out as it repeats 0.
                    // The angles are added to the part's present pose.
                    const float degrees = 360.0f * static_cast<float>(step) / static_cast<float>(steps);
                    visit(mesh,
                          partToModel * Matrix4::Compose({}, Quaternion::AngleAxis(degrees, turned.axis)) * meshToPart);
                }
            });
    }
}

}  // namespace Quorvane

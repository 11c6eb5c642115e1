/*
 * Puts the scene's main camera at the view's eye point, angles and field of view, and throws when
 * the scene has no main camera.
 */
#include "common/workshop_views.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Tools {

Engine::Camera& WorkshopView::Apply() const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        throw std::runtime_error("the scene has no camera");
    }
    camera->GetTransform().SetPose({eye, Engine::Quaternion::Euler(pitch, yaw, 0)});
    camera->fieldOfView = fieldOfView;
    return *camera;
}

}  // namespace Tools

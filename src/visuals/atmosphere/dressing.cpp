/*
 * Swings an object by a looping curve, and hands a sorting order to a renderer when enabled.
 */
#include "visuals/atmosphere/dressing.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {

void LocalRotator::OnStart() {
    startRotation = GetTransform().LocalRotation();
    elapsedTime = Offset;
}

void LocalRotator::Update() {
    if (LoopLength > 0) {
        elapsedTime = Repeat((std::isnan(elapsedTime) ? 0 : elapsedTime) + Time::Delta(), LoopLength);
        const float degrees = Curve.Evaluate(elapsedTime / LoopLength) * MaxAngle;
        // The turn is applied afresh to the start rotation, so no error builds up from loop to
        // loop.
        GetTransform().SetLocalRotation(Quaternion::AngleAxis(degrees, Axis) * startRotation);
    }
}

void MeshRendererOrder::OnEnable() {
    if (auto* renderer = Owner().GetComponent<Renderer>()) {
        renderer->sortingOrder = Order;
    }
}

}  // namespace Quorvane

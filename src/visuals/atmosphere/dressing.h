#pragma once

#include "engine/core/math/curve.h"
#include "engine/core/math/quaternion.h"
#include "look/replaced_visuals.h"

// Small components for dressing a scene.

namespace Quorvane {

/// Swings its object about an axis of its parent, by a curve that repeats.
class LocalRotator final : public Component {
public:
    float MaxAngle = 15;
    Engine::Curve Curve;

    /// In seconds. With no length there is no swing.
    float LoopLength = 0;
    float Offset = 0;
    Vector3 Axis = kUp;
    ENGINE_FIELDS(LocalRotator, MaxAngle, Curve, LoopLength, Offset, Axis)

    void OnEnable() override { elapsedTime = Offset; }
    void OnStart() override;
    void Update() override;

private:
    Quaternion startRotation;
    float elapsedTime = 0;
};

/// Gives the renderer on its object a sorting order.
class MeshRendererOrder final : public Component {
public:
    int Order = 0;
    ENGINE_FIELDS(MeshRendererOrder, Order)

    void OnEnable() override;
};

class MessengerWorkshopVisuals final : public ReplacedVisuals {};

}  // namespace Quorvane

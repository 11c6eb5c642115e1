#pragma once

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

/// For a short-lived effect model: its object pops in, wobbles, shrinks away and is destroyed, all in real time.
class RodedRelicPulseMotion final : public Component {
public:
    void OnCreate() override;
    void Update() override;

private:
    Vector3 home;
    float age = 0;
};

}  // namespace Quorvane

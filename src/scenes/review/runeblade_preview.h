/*
 * Declares a preview over stages that already exist in the scene, where the base class's index
 * picks the one that counts as current.
 */
#pragma once

#include <vector>

#include "scenes/review/preview.h"
#include "sword/rigs/runeblade_rig.h"

namespace Quorvane::Standalone {

/// Steps through the runeblades that stand on its turntable, and awakens each as it comes.
class RunebladePreview final : public Preview {
public:
    std::vector<Handle<RunebladeRig>> stages;
    ENGINE_DERIVED_FIELDS(RunebladePreview, Preview, stages)

    RunebladePreview() : Preview({.degreesPerSecond = 12, .secondsEach = 5}) {}

    // The empty check must come before Stage(), which has no element to return from an empty list.
    SceneObject* Current() const override { return stages.empty() ? nullptr : &Stage().Owner(); }

private:
    // Clamps again because `selected` is a public field and can be out of range before Select has
    // run.
    RunebladeRig& Stage() const { return *stages[Clamp(selected, 0, Count() - 1)]; }
    int Count() const override { return static_cast<int>(stages.size()); }
    void ShowSelected() override;
    void DrawPanel() override;
    std::string_view AnimationLabel() const override {
        return animationEnabled ? "애니메이션 켜짐" : "애니메이션 꺼짐";
    }
};

}  // namespace Quorvane::Standalone

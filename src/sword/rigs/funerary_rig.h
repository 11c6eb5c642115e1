#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "sword/form/form_rig.h"

namespace Quorvane::Funerary {

/// The rig of a form whose motion is one looping clip. A blow makes its effects flare.
class FuneraryRig final : public FormRig {
public:
    int grade = 0;
    std::string displayName;

    /// The object with the animator, and the name of the clip that it loops.
    Handle<SceneObject> visual;
    std::string clip;
    bool animationEnabled = true;

    std::vector<Handle<Renderer>> effects;
    std::vector<Handle<Light>> lights;
    ENGINE_FIELDS(FuneraryRig, grade, displayName, visual, clip, animationEnabled, effects, lights)

    /// Poses it as the looping clip has it at that time.
    void Sample(float time);

    void Awaken() override;
    void SetAnimation(bool enabled) override { animationEnabled = enabled; }
    void SetEffects(bool enabled) override;

    void OnCreate() override;
    void Update() override;

private:
    Handle<Animator> playback;
    std::vector<Color> baseLight;
    bool effectsEnabled = true;

    /// The game time of the awakening whose pulse is showing.
    std::optional<float> burst;
};

}  // namespace Quorvane::Funerary

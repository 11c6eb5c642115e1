/*
 * Runs a model viewer on a turntable. Update turns the table and steps to the next model by timer
 * or arrow key, OnGui hands drawing to the subclass, and both end in Select, which clamps the
 * index, restarts the timer and calls ShowSelected. Rotation and timer switches are read afresh in
 * Update, but the effect and animation switches reach the rigs only when Configure runs.
 */
#include "scenes/review/preview.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "sword/form/form_rig.h"

namespace Quorvane::Standalone {
namespace {

constexpr int kButtonFontSize = 16;
constexpr Vector2 kCommandSize{125, 33};
constexpr float kCommandStep = 133;

}  // namespace

void Preview::Select(int index) {
    if (Count() > 0) {
        selected = Clamp(index, 0, Count() - 1);
        // A step by hand restarts the wait too, so the new model gets its full time on show.
        sequence = 0;
        ShowSelected();
    }
}

void Preview::Awaken() const {
    if (const SceneObject* model = Current()) {
        model->ForEachComponent<FormRig>([](FormRig& rig) { rig.Awaken(); });
    }
}

void Preview::Configure() const {
    if (const SceneObject* model = Current()) {
        model->ForEachComponent<FormRig>([&](FormRig& rig) {
            rig.SetAnimation(animationEnabled);
            rig.SetEffects(effects);
        });
    }
}

void Preview::Update() {
    // Step divides by Count(), so a subclass with an empty list must return null from Current() to
    // be stopped here.
    if (!Current()) {
        return;
    }
    if (autoRotate && turntable) {
        const Quaternion turn = Quaternion::Euler(0, pace.degreesPerSecond * Time::Delta(), 0);
        turntable->SetLocalRotation(turntable->LocalRotation() * turn);
    }
    // Switching the sequence off keeps the time already gathered, and switching it on again
    // resumes from there.
    sequence += autoSequence ? Time::Delta() : 0;
    if (sequence >= pace.secondsEach || Input::Pressed(Key::Right)) {
        Step(1);
    }
    if (Input::Pressed(Key::Left)) {
        Step(-1);
    }
    if (Input::Pressed(Key::Space)) {
        Awaken();
    }
    if (Input::Pressed(Key::R)) {
        autoRotate = !autoRotate;
    }
}

void Preview::OnGui() {
    if (showUI && Current()) {
        DrawPanel();
    }
}

bool Preview::Button(const Rect& rect, std::string_view label, Color face) const {
    const Gui::Scope scope;
    Gui::State().backgroundColor = face;
    GuiStyle style = GuiStyle::Button();
    style.font = font;
    style.fontSize = kButtonFontSize;
    return Gui::Button(rect, label, style);
}

void Preview::DrawCommands(Vector2 corner) {
    // Starts one step left of the corner because the lambda moves right before it draws: the
    // buttons begin at corner.x, then 133 and 266 further on.
    Rect place{corner.x - kCommandStep, corner.y, kCommandSize.x, kCommandSize.y};
    const auto command = [&](std::string_view label) {
        place.x += kCommandStep;
        return Button(place, label);
    };
    if (command("각성 재생")) {
        Awaken();
    }
    if (command(effects ? "FX 켜짐" : "FX 꺼짐")) {
        effects = !effects;
        Configure();
    }
    if (command(autoRotate ? "회전 켜짐" : "회전 꺼짐")) {
        autoRotate = !autoRotate;
    }
    if (command(autoSequence ? "자동 비교 켜짐" : "자동 비교 꺼짐")) {
        autoSequence = !autoSequence;
    }
    if (command(AnimationLabel())) {
        animationEnabled = !animationEnabled;
        Configure();
    }
}

}  // namespace Quorvane::Standalone

#pragma once

#include <string_view>

#include "engine/gui/gui.h"
#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Engine {
class Camera;
}

namespace Quorvane::Standalone {

/// Shows one of several models on a turntable, for whoever wants to look them over outside the game.
class Preview : public Component {
public:
    Handle<Transform> turntable;
    Handle<Camera> previewCamera;
    std::shared_ptr<Font> font;
    int selected = 0;
    bool showUI = true;
    bool autoRotate = true;
    bool autoSequence = false;
    bool effects = true;
    bool animationEnabled = true;
    ENGINE_FIELDS(Preview, turntable, previewCamera, font, selected, showUI, autoRotate, autoSequence, effects,
                  animationEnabled)

    /// The model on show, if there is one.
    virtual SceneObject* Current() const = 0;

    /// The index is held to those that there are.
    void Select(int index);
    void Awaken() const;

    /// Passes `effects` and `animationEnabled` on to the model's rigs.
    void Configure() const;

    void OnStart() override { Select(selected); }
    void Update() override;
    void OnGui() final;

protected:
    struct Pace {
        float degreesPerSecond;
        float secondsEach;
    };

    explicit Preview(Pace pace) : pace(pace) {}

    virtual int Count() const = 0;
    virtual void ShowSelected() = 0;
    virtual void DrawPanel() = 0;

    /// The label of the animation's switch, as it stands now.
    virtual std::string_view AnimationLabel() const = 0;

    bool Button(const Rect& rect, std::string_view label, Color face = kWhite) const;
    void DrawCommands(Vector2 corner);

private:
    void Step(int steps) { Select((selected + Count() + steps) % Count()); }

    Pace pace;
    float sequence = 0;
};

}  // namespace Quorvane::Standalone

#pragma once

#include <functional>
#include <optional>

#include "engine/core/profile.h"
#include "engine/gui/drawn_text.h"
#include "engine/scene/scene_object.h"
#include "harness/engine_harness.h"

namespace Testing {

class GuiScript final : public Engine::Component {
public:
    std::function<void()> draw;

    void OnGui() override { draw(); }
};

/// Adds a GUI handler to the scene.
inline GuiScript& AddGui(std::function<void()> draw) {
    auto& script = Engine::CreateObject("GUI").AddComponent<GuiScript>();
    script.draw = std::move(draw);
    return script;
}

/// The frontmost text of the last frame that reads exactly so, or else that contains it.
inline std::optional<Engine::DrawnText> FindText(std::string_view wanted) {
    std::optional<Engine::DrawnText> best;
    for (Engine::DrawnText& drawn : Engine::Gui::DrawnTexts()) {
        const bool exactFound = best && best->text == wanted;
        if (drawn.text == wanted || (!exactFound && drawn.text.find(wanted) != std::string::npos)) {
            best = std::move(drawn);
        }
    }
    return best;
}

/// Clicks that text, or on a phone taps it. False when it is not on the screen.
[[nodiscard]] inline bool ChooseText(EngineHarness& harness, std::string_view wanted) {
    const std::optional<Engine::DrawnText> found = FindText(wanted);
    if (found && Engine::Profile::Current().IsPhone()) {
        harness.Tap(found->inputPoint);
    } else if (found) {
        harness.ClickAt(found->inputPoint);
    }
    return found.has_value();
}

/// Turns a point of the GUI, in screen pixels from the top left, into one for the mouse or a finger.
inline Engine::Vector2 FromTop(float x, float y) {
    return {x, Engine::Screen::Size().y - y};
}

}  // namespace Testing

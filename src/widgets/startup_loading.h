#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// The screen that covers the workshop while the room starts up, and the routines that the start-up is made of. Add it
/// to the room's object.
class RodedStartupLoading final : public Component {
public:
    /// `steps` counts the units of work. Nothing is drawn while `hidden` holds: the store's own gate is then on show.
    void Initialize(int steps, std::function<bool()> hidden = {});

    /// One unit, whose caption is on the screen for a frame before `action` runs. If that throws, the screen asks for a
    /// restart and the exception goes on to the caller. What the action asks the renderer to prepare belongs to the
    /// unit: it ends once all of that is drawn, and the bar moves on with it.
    Routine Step(std::string text, std::function<void()> action);

    /// Five units, which load the loudest sounds and stir the particle systems below this object, so that neither
    /// stalls in play.
    Routine WarmCommonResources();

    void Complete();
    bool Finished() const { return finished; }

    void OnGui() override;

private:
    Routine WarmClip(std::string_view name, std::string_view caption);
    Routine WarmParticles();
    Routine AwaitPreparation();

    std::function<bool()> isHidden;
    std::string label = "正在推开工坊的大门……";
    int total = 0;
    int done = 0;
    bool failed = false;
    bool finished = false;
};

}  // namespace Quorvane

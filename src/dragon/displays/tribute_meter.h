#pragma once

#include "dragon/displays/run_display.h"
#include "engine/render/renderer.h"
#include "widgets/text/authored_text_layout.h"

namespace Quorvane {

/// Shows the day's quota, counts up what has been offered, and lights its lamp once that is enough.
class RodedTributeMeter final : public RunDisplay {
public:
    Handle<WorldText> requiredText;
    Handle<WorldText> currentText;
    Handle<Renderer> lamp;
    Handle<Light> bellLight;
    ENGINE_FIELDS(RodedTributeMeter, requiredText, currentText, lamp, bellLight)

    void Present(double required, double current, float delta);
    bool Ready() const { return ready; }

    void OnCreate() override { typography.CaptureHierarchy(GetTransform()); }
    void Update() override;

private:
    void Write(WorldText& text, double amount, float fallbackSize) const;
    void ShowLamp() const;

    RodedAuthoredTextLayout typography;
    double previousRequired = -1;
    double target = -1;
    double from = 0;
    double shown = 0;
    float elapsed = 0;
    bool ready = false;
};

}  // namespace Quorvane

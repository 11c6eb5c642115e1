#pragma once

#include "dragon/displays/run_display.h"
#include "engine/render/renderer.h"
#include "model/run/campaign_state.h"

namespace Quorvane {

/// Three hearts, one of which is crossed out for each tribute that was missed.
class RodedDragonWarningMarks final : public RunDisplay {
public:
    /// Their shader draws as much of the cross as "_Cross" says.
    std::vector<Handle<Renderer>> faces;
    ENGINE_FIELDS(RodedDragonWarningMarks, faces)

    int WarningCount();
    void Synchronize(bool animate);

    void OnEnable() override { Synchronize(false); }
    void Update() override { Synchronize(true); }

private:
    std::array<float, CampaignState::kFatalAnger> progress{};
};

}  // namespace Quorvane

#pragma once

#include "engine/scene/component.h"
#include "widgets/text/cached_text.h"

namespace Quorvane {

class Workshop;

/// The desktop's panel with the days of the contract and tomorrow's quota, shown while the player looks at the tribute
/// window or the bell.
class RodedContractOutlook final : public Component {
public:
    void Initialize(Workshop& owner);
    void OnGui() override;

private:
    bool Visible() const;
    const std::string& DayLine();
    const std::string& QuotaLine();

    Handle<Workshop> room;
    CachedText<bool, int, int> dayLine;
    CachedText<double> quotaLine;
};

}  // namespace Quorvane

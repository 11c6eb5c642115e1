/*
 * Moves a crossing amount per heart towards 0 or 1, by the run's missed tributes, and writes to
 * the shader only while it differs.
 */
#include "dragon/displays/dragon_warning_marks.h"

#include "engine/core/time.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

constexpr float kCrossSeconds = 0.65f;

}  // namespace

int RodedDragonWarningMarks::WarningCount() {
    return Run() ? Clamp(Run()->missedTributes, 0, CampaignState::kFatalAnger) : 0;
}

void RodedDragonWarningMarks::Synchronize(bool animate) {
    const int count = WarningCount();
    for (int i = 0; i < std::min(std::ssize(faces), std::ssize(progress)); ++i) {
        const float target = i < count ? 1 : 0;
        if (progress[i] != target && faces[i]) {
            // A whole cross takes 0.65 seconds at any frame rate, and an amount that has reached
            // its target is left alone.
            progress[i] = animate ? MoveTowards(progress[i], target, Time::Delta() / kCrossSeconds) : target;
            faces[i]->Properties().SetFloat("_Cross", progress[i]);
        }
    }
}

}  // namespace Quorvane

#include <stdexcept>

#include "bench/figure.h"
#include "engine/core/data/record_copy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/strike.h"
#include "model/save/save_store.h"
#include "model/save/saved_run.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kSwordCount = 30;
constexpr int kBlowsEach = 8;

std::vector<SwordState> ForgeSwords(RodedCampaign& run) {
    const RodedEnhancementBalance balance;
    std::vector<SwordState> swords(kSwordCount);
    for (int serial = 0; SwordState & sword : swords) {
        sword.Renew(++serial, &balance);
        for (int blow = 0; blow < kBlowsEach; ++blow) {
            RodedEconomy::Apply(sword, RodedOutcome::Success, run, balance, SharedDraw, false);
        }
    }
    return swords;
}

RodedSavedRun Capture(const RodedCampaign& run, const std::vector<SwordState>& swords) {
    RodedSavedRun saved{.active = true, .campaign = SavedCopy(run), .playerRotation = {}, .fov = 60};
    for (const SwordState& sword : swords) {
        RodedSavedSword& record = saved.swords.emplace_back(RodedSavedSword::Capture(sword));
        record.position = Random::Shared().InsideUnitSphere();
        record.rotation = Quaternion::LookRotation(record.position);
    }
    return saved;
}

// The main thread's share of a checkpoint: capturing a crowded workshop, validating the record and serialising it.
const Figure kCheckpoint("checkpoint_ms", [](Stage& stage) {
    stage.Start();
    RodedCampaign run;
    run.round = 3;
    run.BeginRound();
    const std::vector<SwordState> swords = ForgeSwords(run);
    return MedianMilliseconds(500, [&] {
        if (!RodedSaveStore::Detail::Encode(Capture(run, swords))) {
            throw std::logic_error("The checkpoint was refused.");
        }
    });
});

}  // namespace
}  // namespace Tools

#pragma once

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// Owns the queue of anonymous balance records in the save root. Sending is switched off and no record is made, so all
/// it does is to empty the queue that an earlier build may have left, at the start and whenever consent changes.
class RodedBalanceTelemetry final : public Component {
public:
    static constexpr bool kSendingEnabled = false;

    /// One day of one run.
    struct Entry {
        int schema = 0;
        int round = 0;
        std::string eventId;
        std::string runId;
        std::string kind;
        std::string revision = "contract21-hotfix3";
        std::vector<std::string> relics;

        double quota = 0, tribute = 0, wallet = 0, seconds = 0;
        double strikes = 0, breaks = 0, damage = 0, hold = 0, success = 0, great = 0;
        double fevers = 0, rerolls = 0, swords = 0, peakGrade = 0, misses = 0;
        double merchantPurchases = 0, relicPurchases = 0, uses = 0;
        double slowFrames = 0, worstFrameMs = 0, activeFrames = 0, activeFrameMs = 0, framesOver33 = 0;
        double feverFrames = 0, feverSlowFrames = 0, feverWorstMs = 0;
        double breakFrames = 0, breakSlowFrames = 0, breakWorstMs = 0;
        ENGINE_FIELDS(Entry, schema, round, eventId, runId, kind, revision, relics, quota, tribute, wallet, seconds,
                      strikes, breaks, damage, hold, success, great, fevers, rerolls, swords, peakGrade, misses,
                      merchantPurchases, relicPurchases, uses, slowFrames, worstFrameMs, activeFrames, activeFrameMs,
                      framesOver33, feverFrames, feverSlowFrames, feverWorstMs, breakFrames, breakSlowFrames,
                      breakWorstMs)
    };

    /// Oldest first.
    struct Pending {
        std::vector<Entry> entries;
        ENGINE_FIELDS(Pending, entries)
    };

    int PendingCount() const { return static_cast<int>(pending.entries.size()); }

    // What the room reports. With sending switched off, none of it is kept.
    void RecordSettlement() {}
    void Purchase(bool /*merchant*/) {}
    void Used() {}

    /// Loads the queue from the save root as it is now.
    void OnCreate() override;
    void Update() override;

private:
    void Persist() const;

    std::string path;
    Pending pending;
    std::optional<int> consent;
};

}  // namespace Quorvane

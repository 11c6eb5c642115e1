#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "model/run/campaign.h"
#include "model/save/saved_sword.h"

namespace Quorvane {

/// The document of a run slot. As it is constructed, it marks the slot as empty.
struct RodedSavedRun {
    /// Schemas 1 and 2 number the weapon forms in the old way.
    static constexpr int CurrentSchema = 3;

    int schema = CurrentSchema;
    bool active = false;

    /// Fill it with a `SavedCopy`, which leaves the live run's identity and ad pass behind.
    std::optional<RodedCampaign> campaign;

    /// 0 outside the opening.
    int openingCheckpoint = 0;
    std::vector<RodedSavedSword> swords;

    Vector3 playerEye;
    Quaternion playerRotation = Quaternion::Zero();
    bool working = false;
    float fov = 0;

    /// Seconds until the next blow may be struck.
    float cooldown = 0;

    // The bars of the tribute window.
    float gateCenter = 0;
    bool gateBroken = false;

    double delivered = 0;
    int ordersLeft = 0;
    int pendingPurchase = -1;
    bool awaitingRescuedNextDay = false;
    int rescuedSettlementCredits = 0;

    /// No memory reads back as a placeholder; see `RodedSaveValidation::EmptyMemory`.
    std::optional<RodedSavedMemory> memory;
    RandomState random;

    ENGINE_FIELDS(RodedSavedRun, schema, active, campaign, openingCheckpoint, swords, playerEye, playerRotation,
                  working, fov, cooldown, gateCenter, gateBroken, delivered, ordersLeft, pendingPurchase,
                  awaitingRescuedNextDay, rescuedSettlementCredits, memory, random)
};

}  // namespace Quorvane

#pragma once

#include <optional>
#include <vector>

#include "model/save/saved_sword.h"

namespace Quorvane {

class RodedCampaign;

/// The fields of a run that a blow can change, under their names in the run, by which they are copied out and back. A
/// field added here is also saved, as it travels in the snapshot as JSON. The run's `insured` and `grudgeTickets`
/// travel beside it instead, in the memory itself.
struct RodedStrikeSharedState {
    int inheritGrade = 0;
    int brokenSwords = 0;
    int damageEvents = 0;
    int holdEvents = 0;
    int greatEvents = 0;
    int feverEvents = 0;
    int funeralClaims = 0;
    int funeralPending = 0;
    int inheritSuccess = 0;
    int ossuarySuccessTickets = 0;
    int mourningGreatTickets = 0;

    /// Of this record's own format: older saves lack some of the fields.
    int revision = 0;
    int inheritCharge = 0;
    int inheritanceChargeGrant = 0;
    std::vector<int> ossuaryTickets;
    double breakGoldEarned = 0;
    double inheritFlat = 0;
    ENGINE_FIELDS(RodedStrikeSharedState, inheritGrade, brokenSwords, damageEvents, holdEvents, greatEvents,
                  feverEvents, funeralClaims, funeralPending, inheritSuccess, ossuarySuccessTickets,
                  mourningGreatTickets, revision, inheritCharge, inheritanceChargeGrant, ossuaryTickets,
                  breakGoldEarned, inheritFlat)

    static RodedStrikeSharedState Capture(const RodedCampaign& run);
    void Restore(RodedCampaign& run) const;

    /// The gold that "sieve" has paid since, which a rewind takes back.
    double GoldToReturn(const RodedCampaign& run) const;

    /// Whether a run that is given these values can still be saved.
    bool IsSound() const;
};

/// What a rewind needs to undo the last blow. Whoever keeps the memory also keeps a handle to its sword.
class RodedStrikeMemory {
public:
    /// `snapshot` is the sword as it is now, before the blow. It needs its pose if the memory is to be saved.
    RodedStrikeMemory(RodedSavedSword snapshot, const RodedCampaign& run);

    /// Nothing when the run's side of the saved memory is damaged.
    static std::optional<RodedStrikeMemory> Import(const RodedSavedMemory& saved);

    /// The snapshot, less the fever that has run out since and whatever `sword` has spent since for good.
    RodedSavedSword ExportBefore(const SwordState* sword) const;

    bool Insured() const { return insured; }
    int Grudge() const { return grudge; }

    /// False once gold that the blow paid has been spent.
    bool CanRestore(const RodedCampaign& run) const;

    /// Puts the sword and the run back, and protects the next blow. Throws `std::logic_error` unless `CanRestore`.
    void Restore(SwordState& sword, RodedCampaign& run, float now) const;

private:
    RodedStrikeMemory(RodedSavedSword snapshot, bool insured, int grudge);

    RodedSavedSword before;
    std::optional<RodedStrikeSharedState> shared;
    float capturedAt;
    bool insured;
    int grudge;
};

}  // namespace Quorvane

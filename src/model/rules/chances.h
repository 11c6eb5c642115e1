#pragma once

#include <array>

#include "quorvane.h"

namespace Quorvane {

/// What a hammer blow can do, in the order of the tickets.
enum class RodedOutcome { Destruction, Damage, Hold, Success, GreatSuccess };

inline constexpr int kOutcomeCount = 5;

/// Every blow draws one ticket of this many.
inline constexpr int kTicketCount = 1000;

constexpr bool IsSuccess(RodedOutcome outcome) {
    return outcome == RodedOutcome::Success || outcome == RodedOutcome::GreatSuccess;
}

/// The tickets of each outcome for one blow. The rules always make them total `kTicketCount`.
struct RodedChances {
    int destruction = 0;
    int damage = 0;
    int hold = 0;
    int success = 0;
    int greatSuccess = 0;

    static RodedChances FromCounts(const std::array<int, kOutcomeCount>& counts) {
        return {counts[0], counts[1], counts[2], counts[3], counts[4]};
    }

    int Total() const { return destruction + damage + hold + success + greatSuccess; }

    /// The tickets of the outcome with this number. Any number that names no other outcome gives `greatSuccess`.
    int Item(int index) const;
    float Percent(int index) const { return static_cast<float>(Item(index)) / 10; }

    /// The outcome of a ticket, which is held to 0..999. Throws `std::logic_error` if the counts do not reach it.
    RodedOutcome Roll(int ticket) const;

    bool operator==(const RodedChances&) const = default;
};

}  // namespace Quorvane

/*
 * Turns one ticket into an outcome by laying the five counts end to end, in the order of the enum,
 * and finding the stretch that holds the ticket.
 */
#include "model/rules/chances.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane {

int RodedChances::Item(int index) const {
    switch (static_cast<RodedOutcome>(index)) {
        case RodedOutcome::Destruction:
            return destruction;
        case RodedOutcome::Damage:
            return damage;
        case RodedOutcome::Hold:
            return hold;
        case RodedOutcome::Success:
            return success;
        default:
            return greatSuccess;
    }
}

RodedOutcome RodedChances::Roll(int ticket) const {
    ticket = std::clamp(ticket, 0, kTicketCount - 1);
    int passed = 0;
    for (int outcome = 0; outcome < kOutcomeCount; ++outcome) {
        passed += Item(outcome);
        // With counts of 300, 100, 100, 400 and 100, tickets 0 to 299 give destruction, and ticket
        // 300 is the first to give damage.
        if (passed > ticket) {
            return static_cast<RodedOutcome>(outcome);
        }
    }
    throw std::logic_error("Zerur probabilities must total 1,000 tickets.");
}

}  // namespace Quorvane

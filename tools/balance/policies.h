#pragma once

namespace Tools {

class Smithy;

// Three ways to play. Each does a day's work, up to the bell.

/// Stops by expected value, buys relics that fit together, and trades with the merchant.
void PlayCarefully(Smithy& smithy);

/// Takes every sword to the same grade, and buys whichever relic comes to hand.
void PlayCasually(Smithy& smithy);

/// Never stops hammering.
void PlayRecklessly(Smithy& smithy);

}  // namespace Tools

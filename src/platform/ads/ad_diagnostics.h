#pragma once

#include <optional>
#include <span>

#include "kit/ads/ad_listener.h"
#include "quorvane.h"

/// A local log of the ads, one line of JSON for each step, which a player can hand to support without giving away a
/// credential or who they are. Nothing here throws. Main thread only.
namespace Quorvane::Services::RodedAdDiagnostics {

struct Step {
    std::string_view eventName;
    std::string_view request;
    std::string_view scenario;
    double elapsedSeconds = 0;
    std::optional<Tessaro::Dirichlet::AdError> error;

    /// Is logged when there is no error message.
    std::string_view detail;
};

/// A step with an error is also a warning in the program's log, and becomes the `LatestFailure`.
void Record(const Step& step);

/// One line of bounded length, without the exact secrets or anything that looks like a credential or a person's data.
std::string Redact(std::string_view value, std::span<const std::string> exactSecrets);

/// `Redact`, with the secrets of the configuration.
std::string Sanitize(std::string_view value);

/// Starts and stops recording how the kit's ad service initialises.
void Observe();
void Detach();

/// Empty when there has been none.
const std::string& LatestFailure();
std::string LogPath();

void Reset();

}  // namespace Quorvane::Services::RodedAdDiagnostics

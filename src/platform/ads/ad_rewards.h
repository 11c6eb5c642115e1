#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "kit/ads/ad_listener.h"
#include "quorvane.h"

namespace Quorvane {

/// One request for an ad, as whoever asked for it sees it.
class RodedAdRewardGate {
public:
    /// A reward was verified before the request finished. It stands even if the ad fails afterwards.
    bool Verified() const { return verified; }
    bool Finished() const { return finished; }
    bool Applied() const { return applied; }
    bool Failed() const { return failed; }

    /// Both are safe to show.
    const std::string& FailureCode() const { return failureCode; }
    const std::string& FailureMessage() const { return failureMessage; }

    void Verify(bool valid) { verified = verified || (valid && !finished); }
    void Close() { finished = true; }
    void Error(const std::optional<Tessaro::Dirichlet::AdError>& error = std::nullopt);

    /// Runs `reward` at most once, when the request is finished and verified. `sameContext` says whether the run, the
    /// slot and the save root are still those that it was made in.
    bool TryApply(bool sameContext, const std::function<void()>& reward);

private:
    bool verified = false;
    bool finished = false;
    bool applied = false;
    bool failed = false;
    std::string failureCode;
    std::string failureMessage;
};

namespace RodedDirectAdRewards {

/// Whether rewards are given with no ad at all.
inline constexpr bool Enabled = false;

}  // namespace RodedDirectAdRewards

/// A reward is granted only while `CanGrant` holds, which is only inside `ApplyVerified`. Main thread only.
namespace RodedAdRewards {

inline constexpr bool PreviewEnabled = RodedDirectAdRewards::Enabled;

/// Whether ad offers and their buttons appear at all.
bool Available();
bool CanGrant();
void ApplyVerified(const std::function<void()>& action);

/// True when the ad was asked for; how it ends arrives on the gate. `message` is safe to show.
bool TryRequest(std::string_view scenario, const std::shared_ptr<RodedAdRewardGate>& gate, std::string& message);

}  // namespace RodedAdRewards

}  // namespace Quorvane

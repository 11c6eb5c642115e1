/*
 * Turns the outcome of a rewarded ad into at most one grant. TryRequest starts the ad and binds
 * its callbacks to a gate, which collects verification, closing and failure; the caller later asks
 * TryApply to run the reward. CanGrant is a separate check that reads a count raised by
 * ApplyVerified while its action runs. Failure codes pass through a fixed list before they are
 * kept, and messages are sanitized.
 */
#include "platform/ads/ad_rewards.h"

#include <algorithm>
#include <charconv>

#include "engine/core/scope_exit.h"
#include "kit/ads/ad_service.h"
#include "platform/ads/ad_diagnostics.h"
#include "platform/ads/rewarded_ads.h"

namespace Quorvane {
namespace {

using namespace Services;
using namespace Tessaro::Dirichlet;

// As long as the longest int32 value, -2147483648 with its sign.
constexpr std::size_t kLongestNumericCode = 11;
constexpr std::array<std::string_view, 15> kKnownCodes{"not_initialized", "ad_busy",          "unsupported_platform",
                                                       "session_retired", "show_exception",   "game_ad_request_failed",
                                                       "show_error",      "ad_error",         "activity_null",
                                                       "invalid_request", "invalid_space_id", "android_exception",
                                                       "exception",       "sdk_error",        "unknown"};

int verifiedScope = 0;

// Accepts a whole int32 with an optional sign. from_chars takes a minus but no plus, so one plus
// is dropped first: +42 passes, while +-42 keeps its plus and fails, as do an empty code, trailing
// text and overflow.
bool IsNumericCode(std::string_view code) {
    const std::string_view number = code.substr(code.starts_with('+') && !code.starts_with("+-") ? 1 : 0);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return code.size() <= kLongestNumericCode && error == std::errc() && end == number.data() + number.size();
}

bool IsSafeCode(std::string_view code) {
    return IsNumericCode(code) || std::ranges::count(kKnownCodes, code) > 0;
}

}  // namespace

void RodedAdRewardGate::Error(const std::optional<AdError>& error) {
    failed = finished = true;
    failureMessage = error ? RodedAdDiagnostics::Sanitize(error->message) : "";
    failureCode = error && IsSafeCode(error->code) ? error->code : "SDK_ERROR";
    Log::Warning("[RodedAds] Reward request failed; code={}; source={}", failureCode,
                 error ? error->SourceName() : "Unknown");
}

bool RodedAdRewardGate::TryApply(bool sameContext, const std::function<void()>& reward) {
    if (!finished || !verified || applied || !sameContext) {
        return false;
    }
    // Set before the call, so a reward that throws or calls back into the gate cannot run twice.
    applied = true;
    reward();
    return true;
}

bool RodedAdRewards::Available() {
    return RodedDirectAdRewards::Enabled || RodedRewardedAds::SupportedPlatform();
}

bool RodedAdRewards::CanGrant() {
    return Available() && (RodedDirectAdRewards::Enabled || verifiedScope > 0);
}

void RodedAdRewards::ApplyVerified(const std::function<void()>& action) {
    // A count rather than a flag lets calls nest, and ScopeExit lowers it even when the action
    // throws.
    ++verifiedScope;
    const ScopeExit leave([] { --verifiedScope; });
    action();
}

bool RodedAdRewards::TryRequest(std::string_view scenario, const std::shared_ptr<RodedAdRewardGate>& gate,
                                std::string& message) {
    if (!RodedRewardedAds::IsReady()) {
        RodedRewardedAds::TryInitialize(true, message);
    }
    if (!RodedRewardedAds::IsReady()) {
        const std::optional<AdError>& lastError = LuDirichletSDK::Instance().LastInitializationError();
        RodedAdDiagnostics::Record({.eventName = "request_not_ready",
                                    .scenario = scenario,
                                    .error = lastError.value_or(AdError{"not_ready", message})});
        message = RodedAdDiagnostics::Sanitize(message);
        return false;
    }
    // The callbacks share ownership of the gate, so it survives a caller that lets go before the
    // ad ends.
    return RodedRewardedAds::TryShow(
        scenario,
        {.verified = [gate](const RewardVerifyArgs& args) { gate->Verify(args.isVerified); },
         .closed = [gate] { gate->Close(); },
         .error = [gate](const AdError& error) { gate->Error(error); }},
        message);
}

}  // namespace Quorvane

/*
 * Plays a timed ad on the unscaled clock and answers the ad service through the listeners it was
 * given. A show request stores the listener and starts the timer, which gives the reward and then
 * closes the ad. Requests and the reward pass through ScriptedCalls, which decide when and how
 * often they are answered.
 */
#include "kit/local/local_ads.h"

#include "engine/core/time.h"
#include "engine/scene/real_timer.h"

namespace Tessaro::Dirichlet {

std::optional<double> LocalAds::SecondsLeft() const {
    // The clock can pass endsAt before the timer has fired, so the result is held at zero.
    return countdown ? std::optional(std::max(0.0, endsAt - Time::PreciseUnscaledNow())) : std::nullopt;
}

void LocalAds::CloseAd() {
    if (countdown) {
        countdown.End();
        // Whoever hears of the end may ask for the next ad, which takes the listener's place.
        const std::function<void()> closed = listener.closed;
        closed();
    }
}

void LocalAds::Preload(const AdRequest& /*request*/, int /*adType*/) {
    preload.Take();
}

void LocalAds::ShowRewarded(const AdRequest& request, ShowListener given) {
    listener = given;
    // showError is read when the answer runs, so under Later it can still be changed before
    // Release. InitializeAds differs: it copies its error at the call.
    show.Take([this, request, failed = given.failed] { showError ? failed(showError) : Play(request); });
}

void LocalAds::Play(const AdRequest& request) {
    const AdSdkReward reward{.verified = true, .name = request.rewardName, .amount = request.rewardAmount};
    endsAt = Time::PreciseUnscaledNow() + kAdSeconds;
    countdown = StartRealTimer("Placeholder ad", kAdSeconds, [this, reward] {
        // The callback and the reward are copied, so a verification kept for Later still reaches
        // this ad's listener after another has taken its place.
        verification.Take([rewarded = listener.rewarded, reward] { rewarded(reward); });
        CloseAd();
    });
    listener.shown();
}

void LocalAds::InitializeAds(const AdSdkOptions& givenOptions, const PrivacySwitches& givenPrivacy,
                             InitializationListener answers) {
    options = givenOptions;
    privacy = givenPrivacy;
    initialization.Take([answers, error = initializationError] {
        error ? answers.onError(error->code, error->message) : answers.onSuccess();
    });
}

void LocalAds::RequestPermissions(std::span<const std::string> names, std::function<void(std::string_view)> answered) {
    // The names are copied because the caller's span may have ended by the time a delayed answer
    // runs.
    permissions.Take([asked = std::vector(names.begin(), names.end()), answered] {
        for (const std::string& name : asked) {
            answered(name);
        }
    });
}

}  // namespace Tessaro::Dirichlet

#pragma once

#include "platform/store/client.h"

namespace Quorvane::TapTap {

/// Walks the player through consent, login and the store's real-name and age check. It keeps no time of its own, and
/// nothing but its constructor throws. Main thread only.
class RodedTapTapAccessFlow {
public:
    /// Only quitting ends `ConfigurationMissing`, `Restricted` and `RestartRequired`.
    enum class AccessState {
        ConfigurationMissing,
        NeedsConsent,
        ReadyToLogin,
        Initializing,
        SigningIn,
        CheckingCompliance,
        Allowed,
        Restricted,
        Error,
        Suspended,
        RestartRequired
    };

    /// The settings may be null.
    RodedTapTapAccessFlow(std::unique_ptr<ITapTapClient> client, std::shared_ptr<const TapTapSettings> settings,
                          bool consentGranted);
    ~RodedTapTapAccessFlow() { Dispose(); }

    /// Raised after every change. A listener may call back in.
    Event<> Changed;

    AccessState State() const { return state; }

    /// What the gate tells the player.
    const std::string& Message() const { return message; }

    /// Empty while nobody is signed in.
    const std::string& AccountId() const { return accountId; }
    int LastComplianceCode() const { return lastComplianceCode; }

    bool IsBusy() const;
    bool CanRetry() const { return state == AccessState::ReadyToLogin || state == AccessState::Error; }

    /// Each of these four does nothing outside the states that it leads on from. The caller stores the consent.
    void AcceptConsent();
    void BeginLoginAsync();
    void Suspend();
    void ResumeAsync();

    void RequireRestart(std::string reason);
    void Dispose();

private:
    bool Current(int token) const { return !disposed && token == operation; }
    void Set(AccessState value, std::string text);
    void Step(int token, const std::function<void()>& call);
    bool Succeeded(int token, const Outcome& outcome);
    void SignIn(int token);
    void CheckCompliance(int token, const std::string& openId);
    void OnComplianceResult(int code);
    void TakeAccessAway(int code);
    void SafeEndSession(bool logout);

    std::unique_ptr<ITapTapClient> client;
    std::shared_ptr<const TapTapSettings> settings;
    Subscription verdicts;
    bool initialized = false;
    bool disposed = false;
    bool suppressCallbacks = false;

    /// Moves on whenever the answers still to come no longer matter.
    int operation = 0;

    AccessState state = AccessState::ConfigurationMissing;
    std::string message;
    std::string accountId;
    int lastComplianceCode = 0;
};

}  // namespace Quorvane::TapTap
